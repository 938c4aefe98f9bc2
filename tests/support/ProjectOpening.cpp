/*
 * Opens a project file through the main window as a user would and records what each pass shows.
 * Each path is queued on the file dialog seam before the menu action that asks for one. The
 * message seam's prompts are collected, then cleared. run opens the file, may reopen what the
 * first pass saved, and open hands any opened project to shown, which saves and exports it.
 */
#include "support/ProjectOpening.h"

#include "support/AppFixture.h"
#include "support/OfferedBill.h"
#include "support/SessionChecks.h"

#include "shell/Form.h"
#include "shell/Forms.h"
#include "shell/Globals.h"
#include "shell/SetupKinds.h"
#include "shell/mdiMain.h"

#include <QDir>
#include <QFile>
#include <QPushButton>

#include <exception>
#include <utility>

using namespace Globals;

namespace {

// A file that cannot be opened reads as a fixed marker, so comparing it with a real file's bytes
// fails instead of matching an empty file.
QByteArray written(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(not written)");
}

} // namespace

ProjectOpening::ProjectOpening(mdiMain& main, FileDialog::Seam& files, MsgBox::Seam& msg, QString folder)
    : m_main(main), m_files(files), m_msg(msg), m_folder(std::move(folder))
{
}

ProjectOpening::Once ProjectOpening::open(const QString& path, const QString& savedName,
                                          const std::function<void()>& step)
{
    Once once;
    m_msg.clear();
    m_files.queuePath(path);
    m_main.mnuOpen_Click();
    // Counted before any Done is clicked, so prompts from index toldAtOpen onward come from the
    // options dialogs.
    const qsizetype toldAtOpen = m_msg.prompts().size();
    // Taken before Done can change the bill; with no project open the report stays empty.
    const SessionChecks::Report atOpen = Project_Path.isEmpty() ? SessionChecks::Report() : SessionChecks::projectReport();
    for (const SetupKinds::Kind& kind : SetupKinds::all())
        if (Form* options = kind.optionsDialog.isEmpty() ? nullptr : Forms::find(kind.optionsDialog))
            options->findChild<QPushButton*>(QStringLiteral("cmdDone"))->click();
    AppFixture::processEvents();
    if (step && !Project_Path.isEmpty())
        step();
    once.messages = m_msg.prompts();
    once.toldAtOpen = toldAtOpen;
    m_msg.clear();
    // An empty Project_Path means the opening failed, so only the title is kept and opened stays
    // false.
    if (Project_Path.isEmpty()) {
        once.title = m_main.windowTitle();
        return once;
    }
    Once shown = this->shown(savedName);
    shown.messages = once.messages;
    shown.toldAtOpen = toldAtOpen;
    shown.billAtOpen = atOpen.bill;
    shown.billTextAtOpen = atOpen.text;
    return shown;
}

ProjectOpening::Once ProjectOpening::shown(const QString& savedName)
{
    Once once;
    once.title = m_main.windowTitle();
    once.opened = !Project_Path.isEmpty();
    once.values = ProjectValues::current();
    // Saved first: Save As stores what an open accessory dialog shows, and the bill is the saved project's.
    const QDir folder(m_folder);
    const QString saved = folder.filePath(savedName);
    QFile::remove(saved);
    m_files.queuePath(saved);
    m_main.mnuSave_As_Click();
    once.saved = written(saved);

    const QString report = folder.filePath(QStringLiteral("report.txt"));
    QFile::remove(report);
    m_files.queuePath(report);
    m_main.mnuExport_Data_Click();
    const QString text = QString::fromLatin1(written(report));
    once.billText = text.mid(text.indexOf(QLatin1String("Bill of Material")));
    for (int i = 1; i <= BOM_Count; ++i)
        once.bill << QStringLiteral("%1 %2").arg(BOM_Quantity.value(i)).arg(BOM_Part_Number.value(i));
    once.unoffered = OfferedBill::faults();
    m_msg.clear();
    return once;
}

ProjectOpening::Run ProjectOpening::run(const QString& path, const std::function<void()>& step)
{
    Run r;
    try {
        r.file = written(path);
        r.first = open(path, QStringLiteral("saved.dat"), step);
        // A pass that opened without messages, saved exactly the file's bytes and took no step
        // would open the same way again, so it is copied instead of repeated.
        if (r.first.opened && r.first.messages.isEmpty() && r.first.saved == r.file && !step)
            r.again = r.first;
        else if (r.first.opened)
            r.again = open(QDir(m_folder).filePath(QStringLiteral("saved.dat")), QStringLiteral("again.dat"));
    } catch (const std::exception& e) {
        // Any std::exception from either pass ends the run with its message, and the passes
        // finished so far stay in r.
        r.thrown = QString::fromUtf8(e.what());
    }
    m_msg.clear();
    return r;
}
