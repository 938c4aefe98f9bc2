/*
 * Shared helpers of the curve modules: opening a curve database where FileSearch finds it, running
 * queries into the one Globals::Shared_Recordset, turning a failure into the user's message and
 * ending a show in the not-found path. Show_Stored_Curve runs a stored curve's show: the caller's
 * finder opens its database and returns the IDs, the curve window takes them, and the caller's
 * drawer runs with the window's unit texts. Every Query overwrites Shared_Recordset, so a caller
 * must be done with one result before it runs the next.
 */
#include "curves/CurveDatabase.h"

#include "curves/CurveNotFound.h"
#include "curves/frmCurve.h"
#include "platform/DatabaseError.h"
#include "platform/DatabaseFault.h"
#include "platform/DatabaseUnreadable.h"
#include "platform/ListControl.h"
#include "platform/MsgBox.h"
#include "platform/UserAction.h"
#include "shell/FileSearch.h"
#include "shell/Forms.h"
#include "shell/Globals.h"
#include "sizing/SizingError.h"


namespace CurveDatabase {

void Open(Database& db, const QString& fileName)
{
    try {
        db = Database::open(FileSearch::database(fileName));
    } catch (const DatabaseError& error) {
        const DatabaseUnreadable refused = DatabaseUnreadable::openingFailed(
            QStringLiteral("Database not found or already opened with exclusive rights"), error);
        // A user's action that needs the curve is refused whole; elsewhere the curve goes on with what it has.
        if (UserAction::running())
            throw refused;
        MsgBox::show(QString::fromUtf8(refused.what()), MsgBox::OKOnly, Globals::Product_Title);
    }
}

Recordset& Query(const Database& db, const QString& sql, const QVariantList& params)
{
    Globals::Shared_Recordset = db.OpenRecordset(sql, params);
    return Globals::Shared_Recordset;
}

QString Failure_Message(const std::exception& error)
{
    // Sizing errors are checked first, so their text shows alone, without the not-found line.
    if (dynamic_cast<const Pulvane_V4::SizingError*>(&error))
        return QString::fromStdString(error.what());
    const QString notFound = QStringLiteral("Performance Curve Not Found");
    // A database never opened has been told at its opening.
    if (dynamic_cast<const DatabaseFault*>(&error))
        return notFound + QLatin1Char('\n') + QString::fromUtf8(error.what());
    return notFound;
}

void Default_Units(QString& SpeedUnits, QString& TorqueUnits)
{
    if (SpeedUnits.isEmpty())
        SpeedUnits = QStringLiteral("rpm");
    if (TorqueUnits.isEmpty())
        TorqueUnits = QStringLiteral("oz-in");
}

void Not_Found(const QString& message)
{
    // Unloaded before the message, so Show_Axis_Curve afterwards finds no window and sets no
    // caption.
    Forms::unload<frmCurve>();
    MsgBox::show(message, MsgBox::OKOnly, Globals::Product_Title);
}

int First_ID(const Database& db, const QString& table, const QStringList& key, const QString& sql,
             const QVariantList& params)
{
    const Recordset& rs = Query(db, sql, params);
    // With no row the result is -1, which Show_Stored_Curve treats as missing; an ID outside 16
    // bits throws CurveNotFound from StoredRow::id.
    return rs.eof() ? -1 : StoredRow(rs, db, table, [key] { return key; }).id(QStringLiteral("ID"));
}

StoredRow::Key Points_Key(const Database& db, int MotorID, int DriveID)
{
    // The lookup runs only when a damaged value asks for the key; a motor 12 whose ProductKey is
    // empty or unreadable is named "12".
    return [db, MotorID, DriveID] {
        // Its own statement: the shared recordset still holds the points.
        auto nameOf = [&db](const QString& sql, int id) {
            try {
                const Recordset rs = db.OpenRecordset(sql, {id});
                if (!rs.eof() && !rs.text(QStringLiteral("Name")).isEmpty())
                    return rs.text(QStringLiteral("Name"));
            } catch (const DatabaseError&) {
                // Named by its number, as the points hold it.
            }
            return QString::number(id);
        };
        QStringList key {nameOf(QStringLiteral("SELECT ProductKey AS Name FROM MotorData WHERE ID = ?"), MotorID)};
        if (DriveID >= 0)
            key << nameOf(QStringLiteral("SELECT Name FROM Drives WHERE ID = ?"), DriveID);
        return key;
    };
}

void Show_Stored_Curve(const std::function<std::pair<int, int>()>& findIDs, Stored_Drawer draw)
{
    try {
        // While this Drawing lives, a redraw raised inside the show skips its own catch, so any
        // failure reaches the catch here and is reported once.
        frmCurve::Drawing drawing;
        const auto [m, d] = findIDs();
        // An ID of -1 from a query that found no row falls through to the plain not-found message.
        if (m >= 0 && d >= 0) {
            frmCurve* form = Forms::get<frmCurve>();
            form->MotorID = m;
            form->DriveID = d;
            // Copies: the drawer may fill an empty text with default units without changing the
            // lists.
            QString speed = form->cmbSpeed_units()->text();
            QString torque = form->cmbTorque_Units()->text();
            draw(speed, torque, m, d);
            return;
        }
    } catch (const std::exception& error) {
        Not_Found(Failure_Message(error));
        return;
    }
    Not_Found(QStringLiteral("Performance Curve Not Found"));
}

} // namespace CurveDatabase
