#include "support/ChangedCatalogueOpening.h"

#include "support/SessionChecks.h"

#include "platform/Database.h"
#include "platform/Win1252.h"
#include "setup/common/AxisProjectBlock.h"
#include "setup/common/Reconciliation.h"
#include "setup/controller/ControllerProjectFile.h"
#include "shell/AxisRecord.h"
#include "shell/Dependents.h"
#include "shell/Globals.h"
#include "shell/SetupKinds.h"
#include "shell/frmGear.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

const QString kLoadError = QStringLiteral("Error Incompatible File Format or Motor/Drive No Longer Available");
const QString kFault = QStringLiteral("The database ");
const QString kHeading = QStringLiteral("The project file and the database ");
const QString kDiscard = QStringLiteral(" not fully configured.\r\nHit Cancel to Return or OK to Discard.");
const QString kLostController =
    QStringLiteral("Previously selected controller option no longer available or restructured.");
const QString kLostDriveController =
    QStringLiteral("Previously selected DriveController option no longer available or restructured.");

bool exists(const Database& db, const QString& sql, const QVariantList& params)
{
    return !db.OpenRecordset(QStringLiteral("SELECT 1 AS found FROM ") + sql + QStringLiteral(" LIMIT 1"), params).eof();
}

QStringList lines(const QByteArray& file)
{
    return QString::fromLatin1(file).split(QLatin1Char('\r'));
}

bool sameText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A value saved empty or 0 is none.
bool none(const QString& value)
{
    return value.isEmpty() || value == QLatin1String("0");
}

bool holdsLine(const QStringList& lines, const QString& value)
{
    return std::ranges::any_of(lines, [&](const QString& line) { return sameText(line, value); });
}

// The bill lines one bill has and the other lacks, case aside.
QStringList billChanges(const QStringList& before, const QStringList& after)
{
    QStringList lost;
    for (const QString& line : before)
        lost << line.toLower();
    QStringList gained;
    for (const QString& line : after)
        if (!lost.removeOne(line.toLower()))
            gained << line.toLower();
    return lost + gained;
}

QString part(const QString& billLine)
{
    return billLine.section(QLatin1Char(' '), 1);
}

QStringList quoted(const QString& text)
{
    static const QRegularExpression quote(QStringLiteral("\"([^\"]*)\""));
    QStringList out;
    for (const QRegularExpressionMatch& m : quote.globalMatch(text))
        out << m.captured(1);
    return out;
}

QString messageKind(const QString& message)
{
    static const QRegularExpression named(QStringLiteral("\"[^\"]*\""));
    return message.section(QLatin1Char('\r'), 0, 0).replace(named, QStringLiteral("\"...\""));
}

// Whether the change explains a fault the catalogue is blamed for: it names
// a column the change emptied, a row of a table the change took rows from,
// or a text the change wrote.
bool explained(const CatalogueChange& change, const QString& fault)
{
    static const QRegularExpression column(QStringLiteral("column \"([^\"]*)\""));
    const QString named = column.match(fault).captured(1);
    if (change.damaged.contains(named, Qt::CaseInsensitive))
        return true;
    if (fault.contains(QLatin1String(" has no row for "))
        && change.removedFrom.contains(named.section(QLatin1Char('.'), 0, 0), Qt::CaseInsensitive))
        return true;
    return std::ranges::any_of(quoted(fault), [&](const QString& key) {
        return key != named && change.written.contains(key, Qt::CaseInsensitive);
    });
}

// One line of the one message: "<What>: ..." with the value the file holds
// and the one the project now holds, either empty for none.
struct Claim {
    QString what;
    QString saved;
    QString now;
    bool folded = false;
};

std::optional<Claim> claim(const QString& line)
{
    static const QRegularExpression::PatternOption all = QRegularExpression::DotMatchesEverythingOption;
    static const QRegularExpression both(QStringLiteral("^(.*): \"(.*)\" in the project file, \"(.*)\" now\\.$"), all);
    static const QRegularExpression savedOnly(QStringLiteral("^(.*): \"(.*)\" in the project file, none now\\.$"), all);
    static const QRegularExpression nowOnly(QStringLiteral("^(.*): \"(.*)\" now, not in the project file\\.$"), all);
    static const QRegularExpression folded(
        QStringLiteral("^(.*): \"(.*)\" in several rows in the project file, in one now\\.$"), all);
    if (const auto m = both.match(line); m.hasMatch())
        return Claim {m.captured(1), m.captured(2), m.captured(3)};
    if (const auto m = savedOnly.match(line); m.hasMatch())
        return Claim {m.captured(1), m.captured(2), {}};
    if (const auto m = nowOnly.match(line); m.hasMatch())
        return Claim {m.captured(1), {}, m.captured(2)};
    if (const auto m = folded.match(line); m.hasMatch())
        return Claim {m.captured(1), m.captured(2), m.captured(2), true};
    return std::nullopt;
}

// A text as the project file holds it, read back as the file is read here:
// a line break as LF, a character outside Windows-1252 as "?".
QString asFileHolds(const QString& text)
{
    return QString::fromLatin1(Win1252::encode(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n"))));
}

// The messages of an opening that did not refuse the file: the one message
// (the options dialog's sentence first where a saved option is withdrawn),
// the lines it tells, and Done's question.
struct Heard {
    // A message other than Done's question was shown.
    bool told = false;
    bool discarded = false;
    // The message boxes shown, Done's question aside.
    int boxes = 0;
    QStringList lost;
    QStringList catalogueFaults;
    QList<Claim> claims;
    QStringList faults;
    // The catalogue's faults the options dialog's Done names at its step:
    // with nothing changed, none; what cost something was told at Open.
    QStringList faultsAtDone;
    // The axes told kept above a lowered count, and the accessories and cards
    // of a configuration the bill does not take.
    QList<int> kept;
    QStringList keptEntries;
    // The one message that names differences was shown.
    bool headed = false;
};

const QRegularExpression& keptAxes()
{
    static const QRegularExpression kept(QStringLiteral("^Ax(?:is|es) ([0-9, and]+) (?:is|are) kept but not billed\\.$"));
    return kept;
}

const QRegularExpression& keptEntries()
{
    static const QRegularExpression kept(
        QStringLiteral("^(?:Controller|Drive/controller) accessor(?:y|ies) (\".*\") (?:is|are) kept but not billed\\.$"));
    return kept;
}

// `atOpen`: how many of the messages the opening showed, Done's follow.
// `asked`: Done asks of the project on the intact catalogue too, its configuration being incomplete.
Heard hear(const CatalogueChange& change, const QStringList& messages, qsizetype atOpen, bool asked)
{
    Heard h;
    const auto fault = [&](const QString& text) {
        if (explained(change, text))
            h.catalogueFaults << text;
        else
            h.faults << QStringLiteral("told \"%1\", which the change does not explain").arg(text);
    };
    for (qsizetype i = 0; i < messages.size(); ++i) {
        const QString& message = messages.at(i);
        if (message.endsWith(kDiscard)) {
            if (!h.told && !asked)
                h.faults << QStringLiteral("a level left unchosen untold, Done asks: ") + message.section('\r', 0, 0);
            h.discarded = true;
            continue;
        }
        if (i >= atOpen && message.startsWith(kFault) && !message.contains(QStringLiteral("\r\n"))) {
            if (explained(change, message))
                h.faultsAtDone << message;
            else
                h.faults << QStringLiteral("Done told \"%1\", which the change does not explain").arg(message);
            continue;
        }
        h.told = true;
        ++h.boxes;
        QStringList lines = message.split(QStringLiteral("\r\n"));
        if (lines.first() == kLostController || lines.first() == kLostDriveController)
            h.lost << lines.takeFirst();
        if (!lines.isEmpty() && lines.first().startsWith(kHeading)) {
            lines.removeFirst();
            h.headed = true;
        }
        else if (!lines.isEmpty() && !lines.first().startsWith(kFault)) {
            h.faults << QStringLiteral("message: ") + message;
            continue;
        }
        // A value told with a line break in it goes on in the next line.
        QString pending;
        for (const QString& line : lines) {
            if (line.startsWith(kFault)) {
                if (!pending.isEmpty())
                    h.faults << QStringLiteral("told \"%1\", no line of the message").arg(std::exchange(pending, {}));
                fault(line);
                continue;
            }
            // Axes above a lowered count, kept unbilled.
            if (const QRegularExpressionMatch m = keptAxes().match(line); pending.isEmpty() && m.hasMatch()) {
                for (const QString& number : m.captured(1).split(QRegularExpression(QStringLiteral(",? and |, "))))
                    h.kept << number.toInt();
                continue;
            }
            if (const QRegularExpressionMatch m = keptEntries().match(line); pending.isEmpty() && m.hasMatch()) {
                h.keptEntries << quoted(m.captured(1));
                continue;
            }
            pending = pending.isEmpty() ? line : pending + QStringLiteral("\r\n") + line;
            if (const std::optional<Claim> c = claim(pending)) {
                h.claims << *c;
                pending.clear();
            }
        }
        if (!pending.isEmpty())
            h.faults << QStringLiteral("told \"%1\", no line of the message").arg(pending);
    }
    return h;
}

// Whether another line of the file within one list of 21 entries of the line holds the value.
bool nearLine(const QStringList& file, qsizetype line, const QString& value)
{
    constexpr qsizetype kList = 21;
    for (qsizetype other = std::max<qsizetype>(0, line - kList + 1); other < std::min(file.size(), line + kList); ++other)
        if (other != line && sameText(file.at(other), value))
            return true;
    return false;
}

// Whether the line holds a position of a dialog's list: n, after the lines 0 to n - 1.
bool indexLine(const QStringList& file, qsizetype line)
{
    bool number = false;
    const int n = file.value(line).toInt(&number);
    if (!number || n < 0 || n > 20 || line < n)
        return false;
    for (int k = 0; k < n; ++k)
        if (file.at(line - n + k) != QString::number(k))
            return false;
    return n > 0 || file.value(line + 1) == QLatin1String("1");
}

// The axis whose value a line (from 0) of a kind's file holds; 0 for the system's.
int axisOfLine(int kind, qsizetype index)
{
    if (kind != SetupKinds::Controller)
        return 0;
    constexpr int kInFile = 8;
    const int block = AxisProjectBlock::lineCount(AxisProjectBlock::ControllerAxis);
    const int line = static_cast<int>(index) + 1;
    // Each part: its first line, its first axis; blocks of axes, then the voltages, wirings and technologies.
    const int extension = ControllerProjectFile::Lines + 1;
    const int fields = ControllerProjectFile::Lines - 3 * kInFile + 1;
    if (line >= 2 && line < 2 + kInFile * block)
        return (line - 2) / block + 1;
    if (line >= fields && line < extension)
        return (line - fields) % kInFile + 1;
    if (line >= extension && line < extension + kInFile * block)
        return kInFile + (line - extension) / block + 1;
    if (line >= extension + kInFile * block && line <= ControllerProjectFile::ExtendedLines)
        return kInFile + (line - extension - kInFile * block) % kInFile + 1;
    return 0;
}

// The texts the claims about the axis (0: the system) name, as the file holds them.
QStringList namedFor(const QList<Claim>& claims, int axis)
{
    static const QRegularExpression ofAxis(QStringLiteral("^Axis (\\d+) "));
    QStringList out;
    for (const Claim& c : claims)
        if (const QRegularExpressionMatch m = ofAxis.match(c.what); (m.hasMatch() ? m.captured(1).toInt() : 0) == axis)
            out << asFileHolds(c.saved) << asFileHolds(c.now) << asFileHolds(c.what);
    return out;
}

// Whether the line of the intact file, whose value the changed file holds
// otherwise, is told, by a claim about the line's own axis: its value is
// named (or named within an entry, as a description is), it stands 21 or 42
// lines from an entry named (the file keeps an accessory's or card's code,
// quantity and description in parallel lists of 21), or it moved up or down
// its list with an entry that went or came.
bool toldLine(const QStringList& intact, const QStringList& changed, qsizetype line, const QList<Claim>& claims,
              int kind, const CatalogueChange& change)
{
    const QString& was = intact.at(line);
    const QString now = changed.value(line);
    const QStringList texts = namedFor(claims, axisOfLine(kind, line));
    const auto named = [&](const QString& value) { return holdsLine(texts, value); };
    bool number = false;
    was.toInt(&number);
    if (named(was) || (!number && was.size() >= 3 && texts.join(QLatin1Char('\n')).contains(was, Qt::CaseInsensitive)))
        return true;
    constexpr qsizetype kList = 21;
    for (const qsizetype away : {-2 * kList, -kList, kList, 2 * kList})
            if (line + away >= 0 && line + away < intact.size() && !intact.at(line + away).isEmpty()
                && named(intact.at(line + away)))
                return true;
    const auto near = [&](const QStringList& file, const QString& value) { return nearLine(file, line, value); };
    // A dialog's list positions ("0", "1", ...) follow its entries, which are told themselves.
    if (indexLine(intact, line) && (now.isEmpty() || indexLine(changed, line)))
        return true;
    return near(changed, was)
        && (now.isEmpty() || near(intact, now) || named(now) || change.written.contains(now, Qt::CaseInsensitive));
}

// Every line of the intact run's saved file whose value the changed run's
// holds otherwise, untold: a value the opened file holds empty (0) is none,
// which a reopening may complete, and one the changed run holds as the file
// does is kept, whatever the intact opening made of it (a configuration
// discarded at Done keeps what was chosen for it); `done`, the kind whose
// configuration Done finished since the intact file was saved, which gives
// its lines their values.
QStringList untoldLines(const QByteArray& intact, const QByteArray& changed, const QStringList& file,
                        const QList<Claim>& claims, int kind, int done, const CatalogueChange& change)
{
    const QStringList x = lines(intact);
    const QStringList y = lines(changed);
    QStringList out;
    for (qsizetype i = 0; i < x.size(); ++i) {
        const QString& was = x.at(i);
        const QString now = y.value(i);
        const int line = static_cast<int>(i + 1);
        if (none(was) || none(file.value(i)) || sameText(was, now) || sameText(file.at(i), now)
            || toldLine(x, y, i, claims, kind, change)
            || (!now.isEmpty() && SessionChecks::configurationLine(done, line)))
            continue;
        out << QStringLiteral("line %1 \"%2\" became \"%3\", untold").arg(i + 1).arg(was, now);
    }
    return out;
}

// The first line of two files that differs other than in case or as one none for another.
QString firstDifference(const QByteArray& a, const QByteArray& b)
{
    const QStringList x = lines(a);
    const QStringList y = lines(b);
    for (qsizetype i = 0; i < std::max(x.size(), y.size()); ++i)
        if (!sameText(x.value(i), y.value(i)) && !(none(x.value(i)) && none(y.value(i))))
            return QStringLiteral("line %1 \"%2\" became \"%3\"").arg(i + 1).arg(x.value(i), y.value(i));
    return {};
}

const AxisRecord* axisOf(const ProjectValues& held, int axis)
{
    return &held.axes[static_cast<std::size_t>(axis - 1)];
}

// The product and motor of one axis that the catalogue no longer offers.
void axisGone(const Database& db, int kind, const ProjectValues& held, int axis, QStringList& out)
{
    const AxisRecord& r = *axisOf(held, axis);
    if (r.Motor_Technology.isEmpty() && r.Drive_Name.isEmpty() && r.Motor_Series.isEmpty())
        return;
    const bool driveController = kind == SetupKinds::DriveController;
    const QString& controller = held.controller.Controller_Name;
    const QString products = driveController ? QStringLiteral("DriveControllers") : QStringLiteral("Drives");
    const QString type = driveController ? QStringLiteral("DriveController Type") : QStringLiteral("Drive Type");
    const QString name = driveController ? QStringLiteral("DriveController Name") : QStringLiteral("Drive Name");
    const QString include =
        driveController ? QStringLiteral("Include with DriveControllers") : QStringLiteral("Include with Drives");
    const QString at = QStringLiteral("axis %1: ").arg(axis);
    const auto gone = [&](const QString& what) { out << at + what; };

    if (!r.Motor_Technology.isEmpty()
        && !exists(db, QStringLiteral("[%1] WHERE [%2] = ?").arg(products, type), {r.Motor_Technology}))
        gone(QStringLiteral("no product of the technology \"%1\"").arg(r.Motor_Technology));
    // The technology lists drives and series; a drive lists its series, a series its drives.
    // A controller chosen after the technology lists every drive of its own.
    const bool driveListed = !r.Drive_Name.isEmpty()
        && (kind == SetupKinds::Controller && !controller.isEmpty()
                ? exists(db, QStringLiteral("[Controller to Drive] WHERE [Controller Name] = ? AND [Drive Name] = ?"),
                         {controller, r.Drive_Name})
                : exists(db, QStringLiteral("[%1] WHERE [%2] = ? AND [%3] = ?").arg(products, name, type),
                         {r.Drive_Name, r.Motor_Technology}));
    const bool seriesListed = !r.Motor_Series.isEmpty()
        && exists(db, QStringLiteral("Motors WHERE [Motor Name] = ? AND [Motor Type] = ? AND [%1] = 1").arg(include),
                  {r.Motor_Series, r.Motor_Technology});
    const bool paired = exists(db, QStringLiteral("[Drive to Motor] WHERE [Drive Name] = ? AND [Motor Name] = ?"),
                               {r.Drive_Name, r.Motor_Series});
    const bool seriesOfDrive = driveListed && paired
        && exists(db, QStringLiteral("Motors WHERE [Motor Name] = ? AND [%1] = 1").arg(include), {r.Motor_Series});
    if (!r.Drive_Name.isEmpty() && !driveListed && !(seriesListed && paired))
        gone(QStringLiteral("the drive \"%1\" is not offered").arg(r.Drive_Name));
    if (!r.Motor_Series.isEmpty() && !seriesListed && !seriesOfDrive)
        gone(QStringLiteral("the series \"%1\" is not offered").arg(r.Motor_Series));
    // A series chosen under a controller before a drive narrows the controller's drives of the technology to its own.
    if (kind == SetupKinds::Controller && !controller.isEmpty() && r.Drive_Name.isEmpty() && !r.Motor_Series.isEmpty()
        && !exists(db,
                   QStringLiteral("[Drive to Motor] INNER JOIN [Controller to Drive] ON [Controller to Drive].[Drive Name] = "
                                  "[Drive to Motor].[Drive Name] WHERE [Controller to Drive].[Controller Name] = ? AND "
                                  "[Controller to Drive].Tech = ? AND [Drive to Motor].[Motor Name] = ?"),
                   {controller, r.Motor_Technology, r.Motor_Series}))
        gone(QStringLiteral("no drive of \"%1\" drives the series \"%2\"").arg(controller, r.Motor_Series));
    if (kind == SetupKinds::Controller && !controller.isEmpty() && !r.Drive_Name.isEmpty()
        && !exists(db, QStringLiteral("[Controller to Drive] WHERE [Controller Name] = ? AND [Drive Name] = ?"),
                   {controller, r.Drive_Name}))
        gone(QStringLiteral("\"%1\" no longer drives \"%2\"").arg(controller, r.Drive_Name));
    // The motor's row by the keys the file holds: a series chosen lists the
    // frame sizes of its drive, the incompatibility prompt where there are
    // none; without a drive it lists the drives, none at all, and prompts nothing.
    if (r.Motor_Series.isEmpty() || r.Drive_Name.isEmpty())
        return;
    QString row = QStringLiteral("[Drive to Motor] WHERE [Motor Name] = ? AND Frame_Size IS NOT NULL");
    QVariantList keys {r.Motor_Series};
    const std::pair<const char*, const QString*> motorKeys[] = {
        {"Drive Name", &r.Drive_Name}, {"Frame_Size", &r.Frame_Size}, {"Stack_Length", &r.Stack_Length},
        {"Winding", &r.Winding},       {"Feedback", &r.Feedback},     {"Cable_Option", &r.Cable_Option}};
    for (const auto& [column, value] : motorKeys)
        if (!value->isEmpty()) {
            row += QStringLiteral(" AND [%1] = ?").arg(QLatin1String(column));
            keys << *value;
        }
    if (!exists(db, row, keys))
        gone(QStringLiteral("no [Drive to Motor] row for the motor %1").arg(r.Motor_Part_Number));
    // The drive form takes no frame size for a series without a part-number
    // type, which the first of its rows gives (a second row gives none).
    if (const Recordset type = db.OpenRecordset(
            QStringLiteral("SELECT [PartNumber Type] AS type FROM Motors WHERE [Motor Name] = ? LIMIT 1"), {r.Motor_Series});
        kind == SetupKinds::Drive && !r.Frame_Size.isEmpty() && !type.eof() && type.text(QStringLiteral("type")).isEmpty())
        gone(QStringLiteral("the series \"%1\" has no part-number type").arg(r.Motor_Series));
    const QVariantList size {r.Motor_Series, r.Frame_Size, r.Stack_Length};
    const QString ofSize = QStringLiteral("[Motor Name] = ? AND Frame_Size = ? AND Stack_Length = ?");
    // The gearhead dialog adds its keyway where the shaft list spells the keyway otherwise.
    const bool addedKeyway = r.Shaft_Option == frmGear::Keyway
        && exists(db,
                  QStringLiteral("[Shaft Options] WHERE ") + ofSize
                      + QStringLiteral(" AND (Shaft_Options = 'K' OR Shaft_Options LIKE 'K = %')"),
                  size);
    if (!r.Shaft_Option.isEmpty() && !addedKeyway
        && !exists(db, QStringLiteral("[Shaft Options] WHERE ") + ofSize + QStringLiteral(" AND Shaft_Options = ?"),
                   size + QVariantList {r.Shaft_Option}))
        gone(QStringLiteral("the shaft option \"%1\" is not offered").arg(r.Shaft_Option));
    if (r.Motor_Option.isEmpty())
        return;
    // A "QD_Servo" motor's options are matched on its mounting; a chosen
    // gearhead stands for the option that opens the gearhead dialog.
    const QString feedback = r.Part_Number_Type == QLatin1String("QD_Servo") ? r.Shaft_Option : r.Feedback;
    const bool gearhead = !r.Gearhead_Code.isEmpty() && sameText(r.Motor_Option, r.Gearhead_Code);
    if (!exists(db,
                QStringLiteral("Options WHERE ") + ofSize
                    + QStringLiteral(" AND (Winding = ? OR Winding = 'Any') AND (Feedback = ? OR Feedback = 'Any') "
                                     "AND (Cable_Option = ? OR Cable_Option = 'Any') AND ")
                    + (gearhead ? QStringLiteral("(Options = ? OR Options LIKE 'GXX%')") : QStringLiteral("Options = ?")),
                size + QVariantList {r.Winding, feedback, r.Cable_Option, r.Motor_Option}))
        gone(QStringLiteral("the motor option \"%1\" is not offered").arg(r.Motor_Option));
}

struct Levels {
    QString table;
    QString product;
    QString name;
    const AccessoryChoice::List21* saved;
    int count;
};

std::optional<Levels> levelsOf(int kind, const ProjectValues& held)
{
    if (kind == SetupKinds::Controller)
        return Levels {QStringLiteral("All Controllers"), QStringLiteral("Controller Name"),
                       held.controller.Controller_Name, &held.controller.configuration.Controller_Options, 6};
    if (kind == SetupKinds::DriveController)
        return Levels {QStringLiteral("All DriveControllers"), QStringLiteral("DriveController Name"),
                       held.driveController.Drive_Controller_Name,
                       &held.driveController.configuration.Drive_Controller_Options, 4};
    return std::nullopt;
}

// An options level the project file holds: its value and line.
struct SavedLevel {
    int level;
    QString value;
    int line;
};

// The options levels the project holds that the file holds too, on a line
// of its configuration, in order: a reopening completes the others (one-entry levels).
QList<SavedLevel> savedLevels(int kind, const ProjectValues& held, const QStringList& file)
{
    const std::optional<Levels> levels = levelsOf(kind, held);
    QList<SavedLevel> out;
    if (!levels || levels->name.isEmpty())
        return out;
    int after = 0;
    for (int level = 1; level <= levels->count; ++level) {
        const QString& value = (*levels->saved)[static_cast<std::size_t>(level)];
        for (int line = after + 1; !value.isEmpty() && line <= file.size(); ++line)
            if (SessionChecks::configurationLine(kind, line) && file.at(line - 1) == value) {
                out.append({level, value, line});
                after = line;
                break;
            }
    }
    return out;
}

// The first saved options level the catalogue at `path` no longer offers
// with the levels above it.
std::optional<SavedLevel> withdrawnLevel(const QString& path, int kind, const ProjectValues& held,
                                         const QStringList& file)
{
    const QList<SavedLevel> saved = savedLevels(kind, held, file);
    const std::optional<Levels> levels = levelsOf(kind, held);
    if (saved.isEmpty() || !levels)
        return std::nullopt;
    const Database db = Database::open(path);
    QString rows = QStringLiteral("[%1] WHERE [%2] = ?").arg(levels->table, levels->product);
    QVariantList values {levels->name};
    for (const SavedLevel& level : saved) {
        rows += QStringLiteral(" AND Option%1 = ?").arg(level.level);
        values << level.value;
        if (!exists(db, rows, values))
            return level;
    }
    return std::nullopt;
}

// Whether the catalogue at `path` has no option names for the project's
// product: its options dialog then says what it says of a withdrawn option.
bool namesNoOptions(const QString& path, int kind, const ProjectValues& held)
{
    const std::optional<Levels> levels = levelsOf(kind, held);
    if (!levels || levels->name.isEmpty())
        return false;
    const QString names = kind == SetupKinds::Controller ? QStringLiteral("Controller Option Names")
                                                         : QStringLiteral("DriveController Option Names");
    return !exists(Database::open(path), QStringLiteral("[%1] WHERE [%2] = ?").arg(names, levels->product),
                   {levels->name});
}

// The axis of each bill line of a report's bill ("... Axis n" ends its
// description), 0 for the system's.
QList<int> billAxes(const QString& billText)
{
    static const QRegularExpression line(QStringLiteral("^\\S+ {23}"));
    static const QRegularExpression axis(QStringLiteral(" Axis (\\d+)$"));
    QList<int> out;
    for (const QString& text : billText.split(QStringLiteral("\r\n")))
        if (line.match(text).hasMatch())
            out << axis.match(text).captured(1).toInt();
    return out;
}

// The lines of a report's bill that bill an axis.
QStringList axisLines(const QString& report)
{
    static const QRegularExpression axisLine(QStringLiteral("^\\S+ {23}.* Axis \\d+$"));
    QStringList out;
    for (const QString& text : report.split(QStringLiteral("\r\n")))
        if (axisLine.match(text).hasMatch())
            out << text;
    return out;
}

// The axis count the catalogue at `path` gives the controller's configuration,
// if it gives one a controller may have (a whole number up to its sixteen axes).
std::optional<int> catalogueAxes(const QString& path, const QString& partNumber)
{
    if (partNumber.isEmpty())
        return std::nullopt;
    Recordset rs = Database::open(path).OpenRecordset(
        QStringLiteral("SELECT TotalAxes FROM [All Controllers] WHERE [Part Number] = ?"), {partNumber});
    bool whole = false;
    const int count = rs.eof() ? 0 : rs.text(QStringLiteral("TotalAxes")).trimmed().toInt(&whole);
    return whole && count >= 0 && count <= static_cast<int>(Globals::Axis.size()) ? std::optional<int>(count)
                                                                                  : std::nullopt;
}

// Whether a value at the stage lies where a change reaching those stages may
// take it: in what leaving a reached stage leaves, or, where nothing is left
// (what the file holds kept, or taken as Done would), at that stage itself.
bool withinReach(Stage stage, const QList<Stage>& reach)
{
    return std::ranges::any_of(reach, [&](Stage s) {
        const Reconciliation::Rule& rule = Reconciliation::rule(s);
        const bool leaves = rule.outcome == Reconciliation::Refused || rule.outcome == Reconciliation::LeftForUser;
        return leaves ? Dependents::within(stage, rule.leaves) : stage == s;
    });
}

// The accessories and cards a configuration keeps that the bill does not take,
// by their part numbers: all of them while it has no result (no controller
// part number, no drive/controller option code).
QStringList keptUnbilled(int kind, const ProjectValues& values)
{
    const auto& controller = values.controller.configuration;
    const auto& driveController = values.driveController.configuration;
    const AccessoryChoice* choice = kind == SetupKinds::Controller && controller.Controller_Part_Number.isEmpty()
        ? &controller.Controller_Accessories
        : kind == SetupKinds::DriveController && driveController.Drive_Controller_Option_Code.isEmpty()
        ? &driveController.Drive_Controller_Accessories
        : nullptr;
    QStringList parts;
    for (const QString& entry : choice ? choice->Entry : AccessoryChoice::List21())
        if (!entry.isEmpty())
            parts << Globals::Get_Code(entry);
    return parts;
}

// The axes above the count that hold a choice; a count of 0 is none.
QList<int> heldAbove(const ProjectValues& values, int count)
{
    QList<int> axes;
    for (int a = count + 1; count > 0 && a <= static_cast<int>(values.axes.size()); ++a)
        if (!(static_cast<const AxisSelections&>(values.axes[static_cast<std::size_t>(a - 1)]) == AxisSelections()))
            axes << a;
    return axes;
}

} // namespace

QStringList ChangedCatalogueOpening::reopened(int kind, const QByteArray& file, const ProjectOpening::Once& opened,
                                              bool asWritten, const QString& sessionBill)
{
    if (!opened.opened)
        return {QStringLiteral("refused: ") + opened.messages.join(QLatin1String(" | "))};
    QStringList out;
    for (const QString& message : opened.messages)
        if (!message.endsWith(kDiscard))
            out << QStringLiteral("told: ") + QString(message).replace(QLatin1String("\r\n"), QLatin1String(" / "));
    if (asWritten && opened.saved != file)
        out << QStringLiteral("saves otherwise: ") + firstDifference(file, opened.saved);
    if (!asWritten)
        for (const QString& line : SessionChecks::differences(QString::fromLatin1(file), QString::fromLatin1(opened.saved),
                                                              kind, SessionChecks::ByDone))
            out << QStringLiteral("saves otherwise: ") + line;
    if (!opened.unoffered.isEmpty())
        out << QStringLiteral("bills ") + opened.unoffered.first();
    // The axis counts stay as the session had them until the user's Done, with the axes they bill.
    if (!sessionBill.isEmpty() && axisLines(opened.billTextAtOpen) != axisLines(sessionBill))
        out << QStringLiteral("bills at Open the axes {%1}, where the session billed {%2}")
                   .arg(axisLines(opened.billTextAtOpen).join(QLatin1String(" / ")),
                        axisLines(sessionBill).join(QLatin1String(" / ")));
    return out;
}

QStringList ChangedCatalogueOpening::toldAnew(const CatalogueChange& change, const QStringList& messages)
{
    const Heard heard = hear(change, messages, messages.size(), true);
    QStringList out = heard.faults;
    if (!heard.claims.isEmpty())
        out << QStringLiteral("%1 values named anew").arg(heard.claims.size());
    return out;
}

QStringList ChangedCatalogueOpening::gone(const QString& path, int kind, const ProjectValues& held)
{
    const Database db = Database::open(path);
    QStringList out;
    const QString& controller = held.controller.Controller_Name;
    if (kind == SetupKinds::Controller && !controller.isEmpty()
        && !exists(db, QStringLiteral("Controllers WHERE [Controller Name] = ?"), {controller}))
        out << QStringLiteral("the controller \"%1\" is not offered").arg(controller);
    for (int axis = 1; axis <= (kind == SetupKinds::Controller ? static_cast<int>(held.axes.size()) : 1); ++axis)
        axisGone(db, kind, held, axis, out);
    return out;
}

ChangedCatalogueOpening::Verdict ChangedCatalogueOpening::judge(const CatalogueChange& change, const QString& changed,
                                                                const ProjectOpening::Run& intact,
                                                                const ProjectOpening::Run& run, Reference reference)
{
    Verdict v;
    const ProjectOpening::Once& first = run.first;
    v.messageKind = messageKind(first.messages.value(0, QStringLiteral("in silence")));
    if (!run.thrown.isEmpty()) {
        v.outcome = Refused;
        v.faults << QStringLiteral("threw: ") + run.thrown;
        return v;
    }
    const int kind = QString::fromLatin1(intact.file).section(QLatin1Char('\r'), 0, 0).toInt();
    const ProjectValues& held = intact.first.values;
    const QStringList gone = ChangedCatalogueOpening::gone(changed, kind, held);

    // Refused only with the load error, and only where a key the project uses is gone.
    if (!first.opened) {
        v.outcome = Refused;
        if (first.messages.size() != 1)
            v.faults << QStringLiteral("refused with %1 messages: %2")
                            .arg(first.messages.size())
                            .arg(first.messages.join(QLatin1String(" | ")));
        else if (first.messages.first() != kLoadError)
            v.faults << QStringLiteral("refused with another message than the load error: ") + first.messages.first();
        else if (gone.isEmpty())
            v.faults << QStringLiteral("refused, though its product and motors are offered");
        if (first.title != Globals::Product_Title)
            v.faults << QStringLiteral("refused, yet titled \"%1\"").arg(first.title);
        return v;
    }
    if (!gone.isEmpty())
        v.faults << QStringLiteral("opened, though %1").arg(gone.join(QLatin1String("; ")));

    // Done asks of a configuration the file holds no level of, or that it asked of on the intact catalogue too.
    const QStringList file = lines(run.file);
    const bool asked = savedLevels(kind, held, file).isEmpty()
        || std::ranges::any_of(intact.first.messages, [](const QString& m) { return m.endsWith(kDiscard); });
    const Heard heard = hear(change, first.messages, first.toldAtOpen, asked);
    v.faults << heard.faults;
    v.outcome = heard.told ? Told : first.saved == intact.first.saved && first.billText == intact.first.billText
        ? Identical
        : Quiet;
    if (heard.boxes > 1)
        v.faults << QStringLiteral("told in %1 message boxes").arg(heard.boxes);
    for (const QString& fault : heard.faultsAtDone)
        v.faults << QStringLiteral("Done with nothing changed told \"%1\"").arg(fault);
    // A catalogue fault is told only with the differences it caused: values, or the bill.
    if (!heard.catalogueFaults.isEmpty() && heard.claims.isEmpty() && billChanges(intact.first.bill, first.bill).isEmpty())
        v.faults << QStringLiteral("told the catalogue's fault where nothing differs: ")
                + heard.catalogueFaults.join(QLatin1String(" / "));
    const QString told = asFileHolds(first.messages.join(QLatin1Char('\n')));
    const QStringList intactLines = lines(intact.first.saved);
    const QStringList savedLines = lines(first.saved);

    // A row added, a name in another case: nothing a project holds changes,
    // nothing is told (against an opening of the same file: a session's
    // project may leave a configuration for the reopening's Done to finish).
    if (change.changesNothing() && reference == Opened) {
        if (heard.told && first.messages != intact.first.messages)
            v.faults << QStringLiteral("told, though the change only adds rows or changes case");
        // A line the file holds none of is one a reopening may complete; a
        // list the dialog shows may move an entry down for one the change added.
        for (qsizetype i = 0; i < std::max(intactLines.size(), savedLines.size()); ++i)
            if (const QString& was = intactLines.value(i), now = savedLines.value(i);
                !none(was) && !sameText(was, now)
                && !(nearLine(savedLines, i, was)
                     && (nearLine(intactLines, i, now) || change.written.contains(now, Qt::CaseInsensitive)))) {
                v.faults << QStringLiteral("saves otherwise: line %1 \"%2\" became \"%3\"")
                                .arg(i + 1)
                                .arg(intactLines.value(i), savedLines.value(i));
                break;
            }
        if (const QStringList bill = billChanges(intact.first.bill, first.bill); !bill.isEmpty())
            v.faults << QStringLiteral("bills otherwise: ") + bill.join(QLatin1String(", "));
    }

    const auto ofConfiguration = [&](const QString& value) {
        for (int line = 1; line <= intactLines.size(); ++line)
            if (SessionChecks::configurationLine(kind, line) && sameText(intactLines.at(line - 1), value))
                return true;
        return false;
    };
    const bool cleared = heard.discarded || std::ranges::any_of(heard.claims, [&](const Claim& c) {
        return c.what.endsWith(QLatin1String("part number")) && c.now.isEmpty() && ofConfiguration(c.saved);
    });
    // Done, which the opening presses, finishes a configuration it left
    // unfinished on the intact catalogue: its lines take what Done gives them.
    const auto asks = [](const QStringList& messages) {
        return std::ranges::any_of(messages, [](const QString& m) { return m.endsWith(kDiscard); });
    };
    // A configuration the user discarded at Done keeps what Done stores of it.
    const int done =
        reference == Shown || heard.discarded || (asks(intact.first.messages) && !asks(first.messages)) ? kind : 0;
    for (const QString& line :
         untoldLines(intact.first.saved, first.saved, file, heard.claims, kind, done, change))
        v.faults << (heard.told ? line : QStringLiteral("the file changed in silence: ") + line);

    // Every claim names a value that differs, as the file holds it, and is true of both sides.
    for (const Claim& c : heard.claims) {
        const QString saved = asFileHolds(c.saved);
        const QString now = asFileHolds(c.now);
        if (!saved.isEmpty() && !holdsLine(file, saved))
            v.faults << QStringLiteral("told the file holds \"%1\", which it does not").arg(c.saved);
        if (!now.isEmpty() && !holdsLine(savedLines, now))
            v.faults << QStringLiteral("told the project now holds \"%1\", which Save As does not write").arg(c.now);
        if (!c.folded && sameText(saved, now))
            v.faults << QStringLiteral("told \"%1\" differs, where both hold \"%2\"").arg(c.what, c.saved);
    }

    // A bill line that came or went is named by the message, or is one the
    // file does not hold (a cable's part number, a controller-drive pair's
    // accessory), which the program cannot know changed. A configuration the
    // user discarded at Done, or whose options the catalogue no longer offers
    // (its part number told), bills none of what its record keeps; a
    // controller's axis count lowered bills none of the axes above it.
    const QStringList named = quoted(told);
    const auto heldPart = [](const QStringList& lines, const QString& part) {
        return std::ranges::any_of(lines, [&](const QString& l) {
            return sameText(l, part) || (l.indexOf(QLatin1Char('=')) > 0 && sameText(Globals::Get_Code(l), part));
        });
    };
    const QStringList kept = kind == SetupKinds::Controller
        ? QStringList(held.controller.configuration.Controller_Accessories.Entry.begin(),
                      held.controller.configuration.Controller_Accessories.Entry.end())
        : kind == SetupKinds::DriveController
        ? QStringList(held.driveController.configuration.Drive_Controller_Accessories.Entry.begin(),
                      held.driveController.configuration.Drive_Controller_Accessories.Entry.end())
        : QStringList();
    // A drive/controller whose part number the catalogue cannot build is such a configuration too.
    const bool incomplete = cleared || !heard.lost.isEmpty()
        || std::ranges::any_of(heard.catalogueFaults, [](const QString& f) {
               return f.contains(QLatin1String("\"DriveController Construction."));
           });
    const int axesNow = first.values.controller.Total_Axes;
    QStringList before = intact.first.bill;
    if (const QList<int> axes = billAxes(intact.first.billText); kind == SetupKinds::Controller && axes.size() == before.size())
        for (qsizetype i = before.size() - 1; i >= 0; --i)
            if (axes.at(i) > axesNow)
                before.removeAt(i);
    // A count raised, told or taken where the file held none, bills the axes up to it; so does the
    // file's own count, which a configuration the catalogue no longer completes leaves as it is, and
    // the count Done takes over one a former configuration left, as in a session.
    const int axesBefore = intact.first.values.controller.Total_Axes;
    const bool fileCount = kind == SetupKinds::Controller && axesNow == file.value(1040).trimmed().toInt()
        && first.values.controller.configuration.Controller_Part_Number.isEmpty();
    const bool formerCounts = kind == SetupKinds::Controller && file.value(1033).isEmpty() && !none(file.value(1040));
    const bool raised = axesNow > axesBefore
        && (axesBefore == 0 || fileCount || formerCounts
            || std::ranges::any_of(heard.claims,
                                   [](const Claim& c) { return sameText(c.what, QStringLiteral("Axis count")); })
            || std::ranges::any_of(heard.catalogueFaults,
                                   [](const QString& f) { return f.contains(QLatin1String("\"All Controllers.TotalAxes\"")); }));
    QStringList after = first.bill;
    if (const QList<int> axes = billAxes(first.billText); raised && axes.size() == after.size())
        for (qsizetype i = after.size() - 1; i >= 0; --i)
            if (axes.at(i) > axesBefore)
                after.removeAt(i);
    for (const QString& line : billChanges(before, after)) {
        const QString p = part(line);
        // Done, finishing a configuration, bills what its lines now hold.
        bool finished = false;
        for (int at = 1; done && !finished && at <= savedLines.size(); ++at)
            finished = SessionChecks::configurationLine(kind, at) && heldPart({savedLines.at(at - 1)}, p);
        const bool waits = finished || (incomplete && (heldPart(kept, p) || (cleared && ofConfiguration(p))));
        if ((heldPart(file, p) || heldPart(savedLines, p)) && !waits
            && std::ranges::none_of(named, [&](const QString& n) { return n.contains(p, Qt::CaseInsensitive); }))
            v.faults << QStringLiteral("the bill line \"%1\" came or went, untold").arg(line);
    }
    // Done with nothing changed changes nothing billed; Done of a configuration
    // saved before it takes the counts a former one left, as in a session.
    if (!heard.discarded && !formerCounts && first.billAtOpen != first.bill)
        v.faults << QStringLiteral("the bill at Open (%1) is not the bill after Done (%2)")
                        .arg(first.billAtOpen.join(QLatin1String(", ")), first.bill.join(QLatin1String(", ")));
    if (!first.unoffered.isEmpty())
        v.faults << QStringLiteral("bills ") + first.unoffered.first();
    // The one message names exactly the axes above the count that hold a choice as kept.
    // Counts a former configuration left stay at Open: the axes above them are kept there.
    const int countAtOpen = formerCounts ? file.value(1040).trimmed().toInt() : axesNow;
    if (const QList<int> above =
            kind == SetupKinds::Controller && heard.headed ? heldAbove(first.values, countAtOpen) : QList<int>();
        above != heard.kept) {
        const auto numbers = [](const QList<int>& axes) {
            QStringList texts;
            for (int a : axes)
                texts << QString::number(a);
            return texts.join(QLatin1String(", "));
        };
        v.faults << QStringLiteral("told axes {%1} kept above a count of %2, where axes {%3} hold a choice")
                        .arg(numbers(heard.kept))
                        .arg(countAtOpen)
                        .arg(numbers(above));
    }
    // And exactly the accessories and cards the record keeps for a configuration the bill does not take.
    if (heard.headed && heard.keptEntries != keptUnbilled(kind, first.values))
        v.faults << QStringLiteral("told {%1} kept unbilled, where the configuration keeps {%2} unbilled")
                        .arg(heard.keptEntries.join(QLatin1String(", ")),
                             keptUnbilled(kind, first.values).join(QLatin1String(", ")));

    // What the project no longer holds lies where the change reaches: in
    // what the stages of its columns leave; the counts follow the
    // configuration. (A session's project is held against its own reopening.)
    const QList<Stage> reach = change.reached();
    const bool configurationChanged = !sameText(held.controller.configuration.Controller_Part_Number,
                                                first.values.controller.configuration.Controller_Part_Number);
    for (const Dependents::Difference& d : Dependents::differences(held, first.values))
        if (reference == Opened && !withinReach(d.stage, reach) && !(d.stage == Stage::System && configurationChanged))
            v.faults << QStringLiteral("%1%2 \"%3\" became \"%4\", beyond what the change reaches")
                            .arg(d.axis ? QStringLiteral("axis %1 ").arg(d.axis) : QString(), d.what, d.saved, d.now);
    // The axis count is the catalogue's for the configuration it keeps.
    if (kind == SetupKinds::Controller)
        if (const std::optional<int> axes =
                catalogueAxes(changed, first.values.controller.configuration.Controller_Part_Number);
            axes && *axes != axesNow)
            v.faults << QStringLiteral("holds %1 axes where the catalogue gives %2").arg(axesNow).arg(*axes);

    // A saved option no longer offered: the options dialog's sentence opens
    // the one message, which names the level by its saved value; the level
    // is not written back. The sentence tells nothing else, save that the
    // catalogue names no options for the product.
    const std::optional<SavedLevel> withdrawn = withdrawnLevel(changed, kind, held, file);
    const QString lost = kind == SetupKinds::Controller ? kLostController : kLostDriveController;
    if (withdrawn) {
        const QString level = QStringLiteral("the options level %1 \"%2\" withdrawn").arg(withdrawn->level).arg(withdrawn->value);
        if (!heard.lost.contains(lost))
            v.faults << level + QStringLiteral(", the options dialog's sentence untold");
        if (std::ranges::none_of(heard.claims, [&](const Claim& c) { return sameText(c.saved, withdrawn->value); }))
            v.faults << level + QStringLiteral(", its value unnamed");
        if (sameText(savedLines.value(withdrawn->line - 1), withdrawn->value))
            v.faults << level + QStringLiteral(", written back by Save As");
    } else if (!heard.lost.isEmpty() && !namesNoOptions(changed, kind, held)) {
        v.faults << QStringLiteral("told \"%1\", though no saved option is withdrawn").arg(heard.lost.first());
    }

    // Reopened on the same catalogue, what Save As wrote tells nothing, bills the same and saves the same bytes.
    const ProjectOpening::Once& again = run.again;
    if (!again.opened) {
        v.faults << QStringLiteral("what Save As wrote is refused: ") + again.messages.join(QLatin1String(" | "));
        return v;
    }
    if (const Heard reheard = hear(change, again.messages, again.toldAtOpen, asked || heard.discarded);
        reheard.told || !reheard.faults.isEmpty()
        || !reheard.faultsAtDone.isEmpty())
        v.faults << QStringLiteral("what Save As wrote opens with: ") + again.messages.join(QLatin1String(" | "));
    if (!again.unoffered.isEmpty())
        v.faults << QStringLiteral("reopened, bills ") + again.unoffered.first();
    if (again.bill != first.bill || again.billText != first.billText) {
        const QStringList lines = billChanges(first.bill, again.bill);
        v.faults << QStringLiteral("what Save As wrote bills otherwise: ")
                + (lines.isEmpty() ? QStringLiteral("in case or descriptions") : lines.join(QLatin1String(", ")));
    }
    if (again.saved != first.saved) {
        const QString difference = firstDifference(first.saved, again.saved);
        v.faults << QStringLiteral("what Save As wrote saves otherwise: ")
                + (difference.isEmpty() ? QStringLiteral("in case or as one none for another") : difference);
    }
    return v;
}
