/*
 * Feeds arbitrary bytes through the pattern-file reader, decoder, encoder, program-line builder
 * and writer, and checks each stage against a plain recomputation made here. The bytes are first
 * written to input.LED in the given folder, so reading goes through a real file, and the last
 * check also writes written.LED. All six checks are built into one braced list before any result
 * is looked at, so every check runs, and the fault reported is the first one in list order.
 */
#include "PatternFileCheck.h"

#include "Encoding.h"
#include "LineValueCheck.h"
#include "PatternFile.h"
#include "ProgramLines.h"
#include "ReadLineValue.h"

#include <QFile>

#include <algorithm>
#include <cstdint>

namespace {

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

std::string WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return "cannot prepare " + path.toStdString() + ": " + file.errorString().toStdString();
    return {};
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Counted apart from the splitter: a CR LF pair, a lone CR and a lone LF each
// end one line; bytes after the last line end form one more line.
std::string CheckLines(const QByteArray& bytes, const ByteList& lines)
{
    // Example: "a\r\nb\rc" has two line ends, because the LF of the CR LF pair is skipped, plus an
    // open last line, so it needs three entries holding three bytes; "\n\r" gives two empty lines.
    std::size_t lineEnds = 0;
    std::size_t otherBytes = 0;
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        if (!IsLineEnd(bytes[at])) {
            ++otherBytes;
            continue;
        }
        ++lineEnds;
        if (bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n')
            ++at;
    }
    const bool openLastLine = !bytes.isEmpty() && !IsLineEnd(bytes.back());
    if (lines.size() != lineEnds + (openLastLine ? 1 : 0))
        return "read " + std::to_string(lines.size()) + " lines from " + std::to_string(lineEnds) + " line ends";

    // Every byte that is not a line end must land in exactly one entry, so the byte totals must
    // match and no entry may keep a CR or LF.
    std::size_t entryBytes = 0;
    for (const std::string& line : lines) {
        for (char c : line)
            if (IsLineEnd(c))
                return "a line end inside an entry";
        entryBytes += line.size();
    }
    if (entryBytes != otherBytes)
        return "the entries hold " + std::to_string(entryBytes) + " bytes, the file " + std::to_string(otherBytes);
    return {};
}

int ValueOf(const std::string& entry)
{
    // Longer entries fall back to ReadLineValue itself, so for them decoding is checked only
    // against the reader, not against the reference.
    return entry.size() <= ReferenceMaxLength ? ReferenceLineValue(entry) : ReadLineValue(entry);
}

std::string CheckDecoding(const ByteList& list, const LedPattern& pattern)
{
    for (int column = 1; column <= ColumnCount; ++column) {
        // Column c draws on entries 2c-2 and 2c-1; the 16-bit cast makes a negative value such as
        // -1 read as 0xFFFF, which lights every row its entry covers. LED numbers are 1-based,
        // hence the -1 on the pattern index.
        const auto low = static_cast<std::uint16_t>(ValueOf(EntryAt(list, 2 * column - 2)));
        const auto high = static_cast<std::uint16_t>(ValueOf(EntryAt(list, 2 * column - 1)));
        for (int row = 0; row < RowCount; ++row) {
            const bool on = row < 8 ? (low >> row) & 1u : (high >> (row - 8)) & 1u;
            if (pattern[LedAt(column, row) - 1] != on)
                return "LED " + std::to_string(LedAt(column, row)) + " does not follow its entry";
        }
    }
    return {};
}

std::string CheckEncoding(const LedPattern& pattern, const EncodedPattern& encoded)
{
    if (encoded.byteList.size() != 24)
        return "encoding gives " + std::to_string(encoded.byteList.size()) + " entries";
    for (int column = 1; column <= ColumnCount; ++column) {
        // The word is rebuilt from the LEDs alone, one bit per row, and its entries must be a
        // blank followed by word % 256 and word / 256: word 700 gives " 188" and " 2".
        ColumnWord word = 0;
        for (int row = 0; row < RowCount; ++row)
            if (pattern[LedAt(column, row) - 1])
                word += 1u << row;
        const ColumnWord encodedWord = encoded.words[column - 1];
        if (encodedWord > 3 * 256 + 255 || encodedWord != word)
            return "column " + std::to_string(column) + " has the word " + std::to_string(encodedWord);
        if (encoded.byteList[2 * column - 2] != ' ' + std::to_string(word % 256)
            || encoded.byteList[2 * column - 1] != ' ' + std::to_string(word / 256))
            return "column " + std::to_string(column) + " has the entries of another word";
    }
    // Round trip: decoding the encoder's own list must give back exactly the same pattern.
    if (DecodeByteList(encoded.byteList) != pattern)
        return "the encoded pattern decodes to another pattern";
    return {};
}

std::string CheckProgramLines(const LedPattern& pattern, const ColumnWords& words)
{
    // The lines are joined by CR LF with none after the last one, for example "Leds(1) = 700".
    std::string expected;
    for (int column = 1; column <= ColumnCount; ++column) {
        if (column > 1)
            expected += "\r\n";
        expected += "Leds(" + std::to_string(column) + ") = " + std::to_string(words[column - 1]);
    }
    if (BuildProgramLines(pattern) != expected)
        return "the program lines are not twelve lines of the words";
    return {};
}

// A plain number text: a blank, then digits of 0 ... `largest` without leading zeros.
bool IsPlainNumberText(const std::string& entry, int largest)
{
    // Comparing against every rendered value rejects leading zeros, signs, missing or extra blanks
    // and trailing text, so " 07" and "+7" fail.
    for (int value = 0; value <= largest; ++value)
        if (entry == ' ' + std::to_string(value))
            return true;
    return false;
}

std::string CheckCanonicalList(const ByteList& list, const EncodedPattern& encoded)
{
    // Only a list whose first 24 entries are all plain (0 to 255 at even positions, 0 to 3 at odd
    // ones) must come back unchanged; other spellings such as " 07" stand for the same pattern and
    // are skipped. Entries after the 24th are not compared.
    if (list.size() < 24)
        return {};
    for (std::size_t i = 0; i < 24; ++i)
        if (!IsPlainNumberText(list[i], i % 2 == 0 ? 255 : 3))
            return {};
    if (!std::equal(encoded.byteList.begin(), encoded.byteList.end(), list.begin()))
        return "a list of plain number texts does not encode back to itself";
    return {};
}

std::string CheckWriteAndReadBack(const ByteList& list, const QString& folder)
{
    const QString path = folder + QStringLiteral("/written.LED");
    const WriteOutcome written = WritePatternFile(path, list);
    if (!written.ok)
        return "cannot write the list: " + written.message.toStdString();

    QByteArray expectedBytes;
    ByteList firstLines;
    // The written file must be exactly 25 entries, each ended by CR LF: a shorter list is padded
    // with empty entries and a longer one is cut. A 3-entry list gives 3 entries and 22 bare CR LF
    // pairs, and reading it back must give the same 25 entries.
    for (std::size_t i = 0; i < 25; ++i) {
        const std::string entry = i < list.size() ? list[i] : std::string();
        expectedBytes.append(entry.data(), static_cast<qsizetype>(entry.size())).append("\r\n");
        firstLines.push_back(entry);
    }
    if (ReadFile(path) != expectedBytes)
        return "the written file does not hold the first 25 entries, each ended by CR LF";

    const ReadOutcome reread = ReadPatternFile(path);
    if (!reread.ok)
        return "cannot read back the written file: " + reread.message.toStdString();
    if (reread.byteList != firstLines)
        return "reading the written file gives other entries";
    return {};
}

} // namespace

std::string CheckPatternFileBytes(const QByteArray& bytes, const QString& folder)
{
    const QString path = folder + QStringLiteral("/input.LED");
    if (std::string fault = WriteFile(path, bytes); !fault.empty())
        return fault;

    // The file is read before the size test so oversized inputs still go through the reader; for
    // them only the refusal is checked, which must be a failure with a message and no entries.
    const ReadOutcome read = ReadPatternFile(path);
    if (bytes.size() > FileMaxBytes) {
        if (read.ok || read.message.isEmpty() || !read.byteList.empty())
            return "a file over 1 MiB is not refused with a message";
        return {};
    }
    if (!read.ok)
        return "cannot read the file: " + read.message.toStdString();

    const LedPattern pattern = DecodeByteList(read.byteList);
    const EncodedPattern encoded = EncodePattern(pattern);
    for (std::string fault : {CheckLines(bytes, read.byteList),
                              CheckDecoding(read.byteList, pattern),
                              CheckEncoding(pattern, encoded),
                              CheckProgramLines(pattern, encoded.words),
                              CheckCanonicalList(read.byteList, encoded),
                              CheckWriteAndReadBack(read.byteList, folder)})
        if (!fault.empty())
            return fault;
    return {};
}
