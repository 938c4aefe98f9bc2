/*
 * Reads the six flags in field order through StoredRow::yes, so the first Null, text or value
 * other than 1 or 0 throws DatabaseFault and no record is returned.
 */
#include "curves/ServoFeedbackKinds.h"

#include "curves/StoredRow.h"

ServoFeedbackKinds ServoFeedbackKinds::read(const StoredRow& row)
{
    ServoFeedbackKinds f;
    f.IncEncFeedback = row.yes(QStringLiteral("IncEncFeedback"));
    f.ResFeedback = row.yes(QStringLiteral("ResFeedback"));
    f.Rendat = row.yes(QStringLiteral("Rendat"));
    f.Endat = row.yes(QStringLiteral("Endat"));
    f.SinCos = row.yes(QStringLiteral("SinCos"));
    f.HallOnly = row.yes(QStringLiteral("HallOnly"));
    return f;
}
