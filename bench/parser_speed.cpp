// The three parsers on inputs of 1 MiB made to be slow: many short lines or
// chunks, one long line, what takes each parser's slower path. A parser that
// takes more than about 10 ms on one of them has a fault to fix.
//
//   parser-speed      prints "<parser> <input> <median ms> <fastest ms>" per input
//
// Times are the CPU time of the thread, which other work on a shared machine
// moves less than the clock on the wall.
#include "game/deck_format.h"
#include "game/name_entry.h"
#include "ui/sound/wav_stream.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QTemporaryFile>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <functional>

#include <time.h>

namespace {

using namespace velarine;

constexpr qsizetype mebibyte = 1024 * 1024;
constexpr int runs = 21;

// `unit` repeated to fill a mebibyte, after `head`.
QByteArray filled(const QByteArray &head, const QByteArray &unit, const QByteArray &tail = {})
{
    QByteArray bytes = head;
    // The integer division drops any remainder, so an input can fall short of a mebibyte by less
    // than one unit: for " \r\n", 349,525 units give 1,048,575 bytes.
    bytes += unit.repeated((mebibyte - head.size() - tail.size()) / unit.size());
    return bytes + tail;
}

double cpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Thread CPU time in milliseconds; only differences between two readings are used, so where
    // the clock starts does not matter.
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Runs the parse 21 times, sorts the times and prints the middle one (the 11th) and the fastest.
// An odd count gives a single median.
void time(const char *parser, const char *input, const std::function<void()> &parse)
{
    QList<double> ms;
    for (int run = 0; run < runs; ++run) {
        const double start = cpuMs();
        parse();
        ms << cpuMs() - start;
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-5s %-48s %7.2f %7.2f\n", parser, input, ms[runs / 2], ms.first());
}

void deck(const char *input, const QByteArray &bytes)
{
    // The parsed deck is thrown away; only the time is kept.
    time("deck", input, [&] { parseDeck(bytes); });
}

QByteArray numberedCards(const char *name, int count, int length)
{
    QByteArray lines;
    for (int card = 1; card <= count; ++card) {
        QByteArray line = name + QByteArray::number(card) + ' ';
        // Each line is `length` bytes plus its newline: "Card 7 " is 7 bytes, followed by 493 'x'.
        lines += line + QByteArray(length - line.size(), 'x') + '\n';
    }
    return lines;
}

void decks()
{
    // There are 1,000 lines of 501 bytes on each side of the 19-byte header. The 501,000
    // suggestion bytes already fit within the 528,576 that left() allows, so the input is
    // 1,002,019 bytes.
    deck("1,000 game and 1,000 suggestion cards", numberedCards("Card ", 1000, 500) + "[suggestion cards]\n"
                                                      + numberedCards("Idea ", 1000, 500).left(mebibyte - 520000));
    deck("blank lines", filled({}, "\n"));
    deck("lines of blanks, CR LF", filled({}, " \r\n"));
    deck("short comments", filled({}, "#\n"));
    deck("comments of a replacement character", filled({}, "#\xEF\xBF\xBD\n"));
    deck("lines that start with a byte-order mark", filled({}, "\xEF\xBB\xBF#\n"));
    deck("section headers", filled({}, "[game cards]\n"));
    deck("one comment line", filled("#", "a"));
    deck("one line of characters outside the basic plane", filled({}, "\xF0\x9F\x92\x8B"));
    deck("one line of opening braces", filled("Card ", "{", "}"));
    deck("one unknown section", filled("[", "b", "]"));
    deck("one line of control characters", filled({}, "\x07"));
}

// A WAV file's header for 8-bit mono at 8 kHz, and a data chunk of `frames`.
QByteArray wavHeader()
{
    QByteArray format(16, '\0');
    // The standard PCM format body: format 1, one channel, 8,000 samples a second, 8,000 bytes a
    // second, one byte per frame, and 8 bits per sample.
    qToLittleEndian<quint16>(1, format.data());
    qToLittleEndian<quint16>(1, format.data() + 2);
    qToLittleEndian<quint32>(8000, format.data() + 4);
    qToLittleEndian<quint32>(8000, format.data() + 8);
    qToLittleEndian<quint16>(1, format.data() + 12);
    qToLittleEndian<quint16>(8, format.data() + 14);
    // "RIFF", a RIFF size left at zero, "WAVE", "fmt " and its 16-byte size make 20 bytes; the
    // whole header is 36.
    return QByteArray("RIFF\0\0\0\0WAVEfmt \x10\0\0\0", 20) + format;
}

QByteArray chunk(const char *name, const QByteArray &contents)
{
    QByteArray size(4, '\0');
    // A chunk is its four-character name, its little-endian 32-bit size, then the contents.
    qToLittleEndian<quint32>(quint32(contents.size()), size.data());
    return name + size + contents;
}

void wav(const char *input, const QByteArray &bytes)
{
    time("wav", input, [&] {
        // A new buffer is made on each run, because fromDevice takes ownership of it.
        auto buffer = std::make_unique<QBuffer>();
        buffer->setData(bytes);
        buffer->open(QIODevice::ReadOnly);
        if (const std::unique_ptr<WavStream> stream = WavStream::fromDevice(std::move(buffer), QStringLiteral("input")))
            stream->readAll();
    });
}

// As the program reads time.wav: from a file.
void wavFile(const char *input, const QByteArray &bytes)
{
    QTemporaryFile file;
    // The file is written and flushed once, before the timed runs open it again by name.
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush())
        qFatal("parser-speed: cannot write %s", qPrintable(file.fileName()));
    time("wav", input, [&] {
        if (const std::unique_ptr<WavStream> stream = WavStream::open(file.fileName()))
            stream->readAll();
    });
}

void wavs()
{
    const QByteArray header = wavHeader();
    // The data chunk is 1 MiB less the 36-byte header and its own 8-byte head, so the file is
    // exactly a mebibyte; 0x80 is the silent middle of 8-bit unsigned samples.
    wav("8-bit mono, read whole", header + chunk("data", QByteArray(mebibyte - header.size() - 8, '\x80')));
    wav("empty chunks before the data", filled(header, chunk("JUNK", {}), chunk("data", "\x80\x80")));
    // header.mid(20) is the 16-byte format body, so each unit is a whole 24-byte "fmt " chunk.
    wav("format chunks before the data", filled(header, chunk("fmt ", header.mid(20)), chunk("data", "\x80\x80")));
    // No data chunk follows, so reading runs through every empty chunk to the end.
    wav("empty chunks, no data", filled(header, chunk("JUNK", {})));
    wavFile("8-bit mono, read whole from a file",
            header + chunk("data", QByteArray(mebibyte - header.size() - 8, '\x80')));
    wavFile("empty chunks before the data, from a file", filled(header, chunk("JUNK", {}), chunk("data", "\x80\x80")));
}

void name(const char *input, const QString &text, bool cursorAtEnd = true)
{
    time("name", input, [&] { fitName(text, cursorAtEnd ? int(text.size()) : 0); });
}

void names()
{
    // 524,288 UTF-16 units, two bytes each, make the mebibyte.
    const qsizetype units = mebibyte / 2;
    name("a paste of letters", QString(units, QLatin1Char('a')));
    name("a paste of letters, cursor at the start", QString(units, QLatin1Char('a')), false);
    name("one letter and its accents", QLatin1Char('e') + QString(units - 1, QChar(0x0301)));
    // U+1F1EB takes two UTF-16 units, so units / 2 copies fill the string; the woman and joiner
    // pair in the next line takes three.
    name("regional letters", QStringLiteral("\U0001F1EB").repeated(units / 2));
    name("joined emoji", QStringLiteral("\U0001F469\u200D").repeated(units / 3));
    name("line breaks", QStringLiteral("\r\n").repeated(units / 2));
    name("lone surrogates", QString(units, QChar(0xD800)));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The header row uses the same column widths as the rows printed by time().
    std::printf("%-5s %-48s %7s %7s\n", "", "input of 1 MiB (CPU ms)", "median", "fastest");
    decks();
    wavs();
    names();
    return 0;
}
