#pragma once

#include "setup/common/CascadeControls.h"

#include <QString>
#include <QStringList>

class ListControl;

// The two cable-length lists: a chosen length gives its cable's part number;
// the first length chosen is handed to the other list when it offers it.
class CableLengthStep {
public:
    enum Cable { MotorCable, FeedbackCable };

    explicit CableLengthStep(const CascadeControls& controls);
    CableLengthStep(const CableLengthStep&) = delete;
    CableLengthStep& operator=(const CableLengthStep&) = delete;

    void click(Cable cable);

    // The lengths table Cables holds for the cable, one per row, in length
    // order, a Null one as an empty entry; none for a cable without rows (or
    // none named).
    static QStringList lengths(const QString& cable);
    // Empties the list and fills it with the cable's lengths, nothing selected.
    static void fillLengths(ListControl* list, const QString& cable);
    // Cables.[Cable Part Number] of the cable in that length; empty when the
    // cable has no such length, the length is empty or the row holds none.
    static QString partNumber(const QString& cable, const QString& length);

private:
    const CascadeControls& m_c;
};
