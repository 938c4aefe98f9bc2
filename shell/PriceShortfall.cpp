/*
 * Collects, over the batches of one run, how the price answers fell short of the lines asked, and
 * turns that into sentences for the user. addBatch pairs each answer with a line, first by
 * position and then by part, and sorts lines and leftover answers into lists and counts; addLate
 * adds the lines the time limit cut off. text and noTableText only read that state. m_lines runs
 * on across batches, so each not-read range records where it ends and adjacent ones can be merged.
 * The state grows until the object is replaced by a fresh one.
 */
#include "shell/PriceShortfall.h"

#include <algorithm>

namespace {

// Surrounding blanks and case are ignored, so an answer "ab-1 " answers a sent "AB-1".
bool answers(const QString& model, const QString& sent)
{
    return model.trimmed().compare(sent.trimmed(), Qt::CaseInsensitive) == 0;
}

QStringList distinct(QStringList names)
{
    // removeDuplicates keeps the first occurrence of each name, so names stay in the order they
    // first appeared.
    names.removeDuplicates();
    return names;
}

// The service may answer thousands of lines no part asked for: that many are named.
constexpr qsizetype kNamedAnswers = 10;

// "A", "A and B", "A, B and C", each name once; past the limit the rest are counted.
QString listed(const QStringList& names, qsizetype limit = -1)
{
    // For example A, B, A, C gives "A, B and C", and with limit 2 it gives "A, B and 1 more"; the
    // default of -1 sets no limit.
    const QStringList items = distinct(names);
    if (limit >= 0 && items.size() > limit)
        return items.first(limit).join(QStringLiteral(", ")) + QStringLiteral(" and %1 more").arg(items.size() - limit);
    if (items.size() < 2)
        return items.join(QString());
    return items.first(items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + items.last();
}

QString lines(const QStringList& parts)
{
    return (parts.size() == 1 ? QStringLiteral("line of ") : QStringLiteral("lines of ")) + listed(parts);
}

} // namespace

void PriceShortfall::addBatch(const QStringList& parts, const QStringList& sent, const QStringList& models,
                              const QString& notRead)
{
    const qsizetype count = parts.size();
    // Adjacent batches not read for one reason, as when the service fails each alike, are told once;
    // an answer to no line is told too.
    if (!notRead.isEmpty()) {
        // Ranges merge only when the last one ends where this batch begins: after a 9-line batch
        // fails with reason R, end and m_lines are both 9, so a second 9-line batch with R makes
        // one range of 18 lines ending at 18.
        if (count > 0 && !m_notRead.isEmpty() && m_notRead.last().end == m_lines
            && m_notRead.last().reason == notRead) {
            m_notRead.last().last = parts.last();
            m_notRead.last().lines += static_cast<int>(count);
            m_notRead.last().end += static_cast<int>(count);
        } else {
            // With no parts, value(0) and value(-1) give empty strings and lines is 0, which
            // notReadSentences tells as an answer to no line.
            m_notRead.append({parts.value(0), parts.value(count - 1), static_cast<int>(count),
                              m_lines + static_cast<int>(count), notRead});
        }
    }
    m_lines += static_cast<int>(count);
    // Each answer takes the first line of its part still without one, its own place first.
    QList<bool> lineAnswered(count, false);
    QList<bool> answerTaken(models.size(), false);
    for (qsizetype k = 0; k < std::min(count, models.size()); ++k)
        lineAnswered[k] = answerTaken[k] = answers(models[k], sent[k]);
    for (qsizetype i = 0; i < models.size(); ++i) {
        for (qsizetype k = 0; k < count && !answerTaken[i]; ++k)
            if (!lineAnswered[k] && answers(models[i], sent[k]))
                lineAnswered[k] = answerTaken[i] = true;
    }

    for (qsizetype k = 0; k < count; ++k) {
        if (!lineAnswered[k])
            m_unanswered << parts[k];
        if (k >= models.size())
            m_empty << parts[k];
        else if (!answers(models[k], sent[k]))
            m_misplaced << parts[k];
    }
    // An answer that took no line is either blank, or repeats a part that another answer already
    // covered, or names a part not sent in this batch.
    for (qsizetype i = 0; i < models.size(); ++i) {
        if (answerTaken[i])
            continue;
        const QString model = models[i].trimmed();
        if (model.isEmpty()) {
            ++m_withoutModel;
        } else if (std::any_of(sent.begin(), sent.end(), [&](const QString& s) { return answers(model, s); })) {
            m_repeated << model;
        } else {
            m_notAsked << model;
            ++m_notAskedCount;
        }
    }
    // Only answers beyond the batch's count are surplus; they were never stored in the table.
    m_surplus += static_cast<int>(std::max<qsizetype>(models.size() - count, 0));
}

void PriceShortfall::addLate(const QStringList& parts, const QString& seconds)
{
    m_lines += static_cast<int>(parts.size());
    m_unanswered << parts;
    // Late lines are both unanswered and empty, so text can use the "leaves empty" wording when
    // nothing is misplaced.
    m_empty << parts;
    m_lateSeconds = seconds;
}

QString PriceShortfall::answeredText() const
{
    // m_unanswered holds one entry per line, repeats included, so this difference counts lines.
    const int answered = m_lines - static_cast<int>(m_unanswered.size());
    QString text = QStringLiteral("The price and availability service answered %1 of the %2 %3 asked for")
                       .arg(QString::number(answered), QString::number(m_lines),
                            m_lines == 1 ? QStringLiteral("line") : QStringLiteral("lines"));
    if (!m_lateSeconds.isEmpty())
        text += QStringLiteral(" within %1 seconds").arg(m_lateSeconds);
    return text;
}

QString PriceShortfall::text() const
{
    // The second matching pass only takes answers that stand at mismatched positions; with none
    // misplaced, an unanswered line must lie past the answers, which makes it empty.
    QStringList sentences;
    // Where no answer stands at another line, the lines without one are the empty ones.
    if (!m_unanswered.isEmpty())
        sentences << answeredText()
                         + (m_misplaced.isEmpty()
                                ? QStringLiteral("; the price table leaves the %1 empty.").arg(lines(m_unanswered))
                                : QStringLiteral("; no answer came for %1.").arg(listed(m_unanswered)));
    sentences << notReadSentences();
    if (m_notAskedCount > 0)
        sentences << (m_notAskedCount == 1 ? QStringLiteral("The answer for %1 belongs to no part asked.")
                                           : QStringLiteral("The answers for %1 belong to no part asked."))
                         .arg(listed(m_notAsked, kNamedAnswers));
    if (m_withoutModel > 0)
        sentences << (m_withoutModel == 1
                          ? QStringLiteral("1 answer without a model belongs to no part asked.")
                          : QStringLiteral("%1 answers without a model belong to no part asked.").arg(m_withoutModel));
    if (!m_repeated.isEmpty())
        sentences << QStringLiteral("%1 %2 answered more often than asked.")
                         .arg(listed(m_repeated, kNamedAnswers),
                              distinct(m_repeated).size() == 1 ? QStringLiteral("was") : QStringLiteral("were"));
    if (!m_misplaced.isEmpty())
        sentences << QStringLiteral("By position, the price table holds other parts' answers at the %1%2.")
                         .arg(lines(m_misplaced), m_empty.isEmpty()
                                                      ? QString()
                                                      : QStringLiteral(" and leaves the %1 empty").arg(lines(m_empty)));
    if (m_surplus == 1)
        sentences << QStringLiteral("The price and availability service answered 1 line more than was asked for; "
                                    "the price table leaves it out.");
    else if (m_surplus > 1)
        sentences << QStringLiteral("The price and availability service answered %1 lines more than were asked "
                                    "for; the price table leaves them out.")
                         .arg(m_surplus);
    return sentences.join(QLatin1Char(' '));
}

QString PriceShortfall::noTableText() const
{
    return (QStringList {answeredText() + QStringLiteral("; no price table was written.")} + notReadSentences())
        .join(QLatin1Char(' '));
}

QStringList PriceShortfall::notReadSentences() const
{
    QStringList sentences;
    for (const NotRead& answer : m_notRead) {
        // A range of zero lines comes from a batch with no parts, so there is no line to name.
        if (answer.lines == 0) {
            sentences << QStringLiteral("The answer of the price and availability service is %1.").arg(answer.reason);
            continue;
        }
        const QString which = answer.lines == 1
                                  ? QStringLiteral("the line of ") + answer.first
                                  : QStringLiteral("the lines from %1 to %2").arg(answer.first, answer.last);
        sentences << QStringLiteral("The answer for %1 is %2.").arg(which, answer.reason);
    }
    return sentences;
}
