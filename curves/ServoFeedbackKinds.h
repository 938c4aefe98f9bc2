#pragma once

class StoredRow;

// The feedback kinds a servo motor supports or an amplifier accepts, as the
// curve database's six flag columns hold them.
struct ServoFeedbackKinds {
    bool IncEncFeedback = false;
    bool ResFeedback = false;
    bool Rendat = false;
    bool Endat = false;
    bool SinCos = false;
    bool HallOnly = false;

    // The six flags of the row; the model's compatibility test decides from
    // them, so a Null flag is the database's damage like any value not 1 or 0.
    static ServoFeedbackKinds read(const StoredRow& row);
};
