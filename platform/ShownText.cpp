#include "platform/ShownText.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

const QString kCut = QStringLiteral("...");

// The first characters of a text, never half of a surrogate pair.
QStringView beginning(QStringView text, qsizetype length)
{
    if (length < text.size() && length > 0 && text[length - 1].isHighSurrogate())
        --length;
    return text.first(std::min(length, text.size()));
}

// Calls shown for each stretch of the text up to a place where a line may
// break (its blanks and line end with it), until it returns false.
template <typename Visit>
void eachStretch(const QString& text, Visit shown)
{
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype to = breaks.toNextBoundary();
        const qsizetype end = to < 0 ? text.size() : to;
        if (!shown(QStringView(text).sliced(from, end - from)))
            return;
        from = end;
    }
}

} // namespace

bool ShownText::hasLongRun(const QString& text)
{
    if (text.size() <= Longest_Run)
        return false;
    bool found = false;
    eachStretch(text, [&](QStringView stretch) {
        found = stretch.size() > Longest_Run;
        return !found;
    });
    return found;
}

QString ShownText::of(const QString& text)
{
    if (text.size() <= Longest_Run)
        return text;
    QString shown;
    bool whole = true;
    eachStretch(text, [&](QStringView stretch) {
        QString cutRun;
        if (stretch.size() > Longest_Run) {
            // The blanks and line end after a run stay, so that what follows keeps its line.
            qsizetype run = stretch.size();
            while (run > 0 && stretch[run - 1].isSpace())
                --run;
            if (run > Longest_Run) {
                cutRun = beginning(stretch, Longest_Run).toString() + kCut;
                cutRun += stretch.sliced(run);
                stretch = cutRun;
            }
        }
        if (shown.size() + stretch.size() > Most_Shown) {
            shown += beginning(stretch, Most_Shown - shown.size());
            whole = false;
            return false;
        }
        shown += stretch;
        return true;
    });
    if (!whole)
        shown += kCut;
    return shown;
}
