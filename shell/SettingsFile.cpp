/*
 * Looks up one value in Quenro.ini. The file is found through FileSearch, read with a size bound,
 * and decoded by its byte-order mark or else as UTF-8. Its lines are then scanned once while the
 * current section is tracked, and the last matching value is kept. Any failure to read or parse
 * throws std::runtime_error naming the file, so a caller never gets a partial answer.
 */
#include "shell/SettingsFile.h"

#include "platform/DiskFile.h"
#include "shell/FileSearch.h"
#include "shell/Globals.h"

#include <QStringDecoder>

#include <stdexcept>

namespace SettingsFile {

namespace {

[[noreturn]] void fail(const QString& path, const QString& why)
{
    throw std::runtime_error(QStringLiteral("The settings file %1 cannot be read: %2").arg(path, why).toStdString());
}

} // namespace

QString value(const QString& section, const QString& key)
{
    const QString path = FileSearch::find(FileSearch::Config, QStringLiteral("Quenro.ini"));
    if (path.isEmpty())
        return {};
    QByteArray bytes;
    try {
        // Never blocks on a FIFO, never reads a huge file whole.
        bytes = DiskFile::read(path, Globals::Max_Read_Bytes);
    } catch (const DiskFile::Refused& refused) {
        // Its reason names the file: a folder, FIFO or device, or one past the size.
        throw std::runtime_error("The settings file " + std::string(refused.what()));
    } catch (const std::exception& e) {
        fail(path, QString::fromUtf8(e.what()));
    }
    // Without a byte-order mark encodingForData gives nothing, so the bytes are taken as UTF-8.
    QStringDecoder decode(QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8));
    QString text = decode(bytes);
    if (decode.hasError())
        fail(path, QStringLiteral("it is not UTF-8 text."));

    QString found;
    QString current;
    // CRLF is replaced before lone CR so that "\r\n" becomes one line break, not two, and the line
    // numbers in error messages match the file.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype number = 0; number < lines.size(); ++number) {
        const QString line = lines[number].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        // Requiring equals > 0 leaves a line that starts with "=" (no key) to fall through to the
        // error branch.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Sections are tested before settings, so "[a=b]" is a section named "a=b".
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            current = line.mid(1, line.size() - 2).trimmed();
        } else if (equals > 0) {
            // Names match case-sensitively. A later match overwrites an earlier one, and the scan
            // goes on after a match, so a malformed line further down still throws.
            if (current == section && line.first(equals).trimmed() == key) {
                found = line.mid(equals + 1).trimmed();
                // Quotes go only when both ends have one; a lone "\"" (size 1) is kept as it is.
                if (found.size() >= 2 && found.startsWith(QLatin1Char('"')) && found.endsWith(QLatin1Char('"')))
                    found = found.mid(1, found.size() - 2);
            }
        } else {
            fail(path, QStringLiteral("its line %1 is no section, setting or comment.").arg(number + 1));
        }
    }
    return found;
}

} // namespace SettingsFile
