/*
 * Shows an open or save file dialog, or, while a Seam is current, records the call and answers
 * from the seam's queue instead. Each chosen path updates the last folder, which startFolder
 * prefers next time; that folder lives on the current seam, else in a static. A refused action
 * shows nothing, and showing marks the action as waiting. Filters given as "Label|*.a;*.b|..."
 * become Qt's "Label (*.a *.b)" entries.
 */
#include "platform/FileDialog.h"

#include "platform/UserAction.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

QString& FileDialog::lastFolder()
{
    static QString folder;
    Seam* seam = Seam::current();
    // With a seam current, its own last folder is read and written, leaving the static untouched.
    return seam ? seam->m_lastFolder : folder;
}

std::optional<QString> FileDialog::chosen(const QString& path)
{
    // Only an accepted path moves the last folder; a cancel leaves it where it was.
    lastFolder() = QFileInfo(path).absolutePath();
    return path;
}

QStringList FileDialog::qtFilters(const QString& filter)
{
    QStringList out;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // Parts are taken in label and pattern pairs; a trailing label without patterns is dropped.
    // Example: "Text (*.txt)|*.TXT" gives label "Text" and patterns "*.TXT *.txt".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        // Qt reads the pattern from the label's parentheses and matches case-sensitively
        // here, so the label's own "(...)" is replaced by the patterns in both cases.
        QString label = parts[i].trimmed();
        const int paren = label.lastIndexOf(QLatin1Char('('));
        // paren > 0 keeps a label that begins with its parenthesis whole.
        if (paren > 0 && label.endsWith(QLatin1Char(')')))
            label = label.left(paren).trimmed();
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            // Each pattern is added as written, in lower case and in upper case, skipping
            // duplicates.
            for (const QString& v : {p.trimmed(), p.trimmed().toLower(), p.trimmed().toUpper()})
                if (!patterns.contains(v))
                    patterns << v;
        }
        out << QStringLiteral("%1 (%2)").arg(label, patterns.join(QLatin1Char(' ')));
    }
    return out;
}

QString FileDialog::startFolder()
{
    // A folder removed since it was used is no place to start.
    if (const QString last = lastFolder(); !last.isEmpty() && QFileInfo(last).isDir())
        return last;
    // Falls back to the documents folder, then to the home folder.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

std::optional<QString> FileDialog::show(QWidget* parent, Mode mode, const Settings& settings)
{
    if (UserAction::refused())
        return std::nullopt;
    // Marked before either branch, so a seam-answered call waits just as a shown dialog does.
    UserAction::waits();
    if (Seam* seam = Seam::current()) {
        // The start folder is recorded as a shown dialog would open in it.
        seam->m_calls.append(Seam::Call{mode, settings, startFolder()});
        // An empty answer queue counts as a cancel.
        if (seam->m_answers.empty())
            return std::nullopt;
        const Seam::Answer answer = seam->m_answers.front();
        seam->m_answers.pop_front();
        if (answer.cancel)
            return std::nullopt;
        return chosen(answer.path);
    }

    QFileDialog dialog(parent, settings.title, startFolder());
    dialog.setAcceptMode(mode == Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(mode == Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = qtFilters(settings.filter);
    dialog.setNameFilters(filters);
    // filterIndex counts from 1; an index out of range leaves Qt's own choice of filter.
    if (settings.filterIndex >= 1 && settings.filterIndex <= filters.size())
        dialog.selectNameFilter(filters[settings.filterIndex - 1]);
    if (!settings.defaultExt.isEmpty())
        dialog.setDefaultSuffix(settings.defaultExt);
    if (!settings.fileName.isEmpty())
        dialog.selectFile(settings.fileName);
    // A cancel and an empty selection both give no path; otherwise the first selected file is
    // used.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return chosen(dialog.selectedFiles().constFirst());
}
