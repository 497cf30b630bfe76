/*
 * Tests WavStream by writing generated WAV bytes to one file in a temporary directory and opening
 * it through WavStream::open, which gives a null pointer for a file it refuses. For each accepted
 * file the tests check the reported format and the samples that readAll returns. Those samples are
 * read back here as little-endian 16-bit values. Data-driven rows vary the encodings and corrupt
 * header fields. Before each test, init checks that the directory exists.
 */
#include "wav_files.h"

#include "ui/sound/wav_stream.h"

#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace velarine;
using namespace velarine::testing;

Q_DECLARE_METATYPE(velarine::testing::WavEncoding)

namespace {

const QList<double> someSamples{0.0, 0.5, -0.5, 1.0, -1.0, 0.25};

// Empty chunks of another kind between the format and the sound.
QByteArray withChunksBeforeTheData(QByteArray file, int count)
{
    // Each inserted chunk is 8 bytes: its tag and a zero size. They go before the first "data"
    // tag, so 100 of them add 800 bytes between the LIST chunk and the sound.
    return file.insert(file.indexOf("data"), QByteArray("JUNK\0\0\0\0", 8).repeated(count));
}

QList<qint16> samplesOf(const QByteArray &bytes)
{
    QList<qint16> samples;
    // Requiring at + 1 drops a trailing odd byte instead of reading past the end.
    for (qsizetype at = 0; at + 1 < bytes.size(); at += 2)
        samples << qFromLittleEndian<qint16>(bytes.constData() + at);
    return samples;
}

} // namespace

class TestWavStream : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_dir.isValid()); }

    void everyEncodingComesOutAs16BitSamples_data()
    {
        QTest::addColumn<WavEncoding>("encoding");
        QTest::addColumn<int>("channelsOut");
        QTest::addColumn<int>("tolerance");
        // An 8-bit sample has only 256 levels, so one level spans 256 steps of a 16-bit sample;
        // that is the tolerance.
        QTest::newRow("8-bit mono") << WavEncoding{WavTag::pcm, 8, 1, 22050} << 1 << 256;
        QTest::newRow("16-bit stereo") << WavEncoding{WavTag::pcm, 16, 2, 44100} << 2 << 1;
        QTest::newRow("24-bit stereo, 48 kHz") << WavEncoding{WavTag::pcm, 24, 2, 48000} << 2 << 1;
        QTest::newRow("32-bit, extensible") << WavEncoding{WavTag::pcm, 32, 2, 44100, true} << 2 << 1;
        QTest::newRow("float mono, 48 kHz") << WavEncoding{WavTag::ieeeFloat, 32, 1, 48000} << 1 << 1;
        QTest::newRow("double, extensible") << WavEncoding{WavTag::ieeeFloat, 64, 2, 96000, true} << 2 << 1;
        // Six channels come out as two, and every channel carries the same value, so the
        // comparison below holds for either output channel.
        QTest::newRow("six channels give two") << WavEncoding{WavTag::pcm, 16, 6, 44100} << 2 << 1;
        // Whether the sound server can take the rate is decided after reading (sink_request).
        QTest::newRow("1 Hz") << WavEncoding{WavTag::pcm, 16, 1, 1} << 1 << 1;
    }

    // It follows from the rate and the frame size; a wrong one is no reason to refuse the file.
    void theByteRateIsLeftAside()
    {
        // A byte rate of 8 contradicts 44100 Hz mono 16-bit, which needs 88200; the stream must
        // still take the rate from the header.
        const std::unique_ptr<WavStream> stream = open(withByteRate(wavFile({}, someSamples), 8));
        QVERIFY(stream);
        QCOMPARE(stream->format().sampleRate(), 44100);
        QCOMPARE(samplesOf(stream->readAll()).size(), someSamples.size());
    }

    void chunksBeforeTheSoundAreSteppedOver()
    {
        const std::unique_ptr<WavStream> stream = open(withChunksBeforeTheData(wavFile({}, someSamples), 100));
        QVERIFY(stream);
        QCOMPARE(samplesOf(stream->readAll()).size(), someSamples.size());
    }

    void everyEncodingComesOutAs16BitSamples()
    {
        QFETCH(WavEncoding, encoding);
        QFETCH(int, channelsOut);
        QFETCH(int, tolerance);
        const std::unique_ptr<WavStream> stream = open(wavFile(encoding, someSamples));
        QVERIFY(stream);
        QCOMPARE(stream->format().sampleFormat(), QAudioFormat::Int16);
        QCOMPARE(stream->format().sampleRate(), encoding.rate);
        QCOMPARE(stream->format().channelCount(), channelsOut);

        const QList<qint16> samples = samplesOf(stream->readAll());
        QCOMPARE(samples.size(), someSamples.size() * channelsOut);
        for (qsizetype i = 0; i < samples.size(); ++i) {
            // Output channels share one input sample, hence i / channelsOut. For example, -1.0
            // expects -32767, and -32768 also passes with a tolerance of 1.
            const double expected = someSamples[i / channelsOut] * 32767;
            QVERIFY2(std::abs(samples[i] - expected) <= tolerance,
                     qPrintable(QStringLiteral("sample %1: %2, not %3").arg(i).arg(samples[i]).arg(expected)));
        }
        QVERIFY(stream->atEnd());
    }

    void silenceFollowsTheSound()
    {
        const std::unique_ptr<WavStream> stream = open(wavFile({}, tone(44100, 500)));
        QVERIFY(stream);
        QCOMPARE(stream->soundMs(), 500);
        stream->setSilenceAfter(100);
        const QList<qint16> samples = samplesOf(stream->readAll());
        // 500 ms of tone at 44100 Hz is 22050 samples, and 100 ms of silence adds 4410, giving
        // 26460.
        QCOMPARE(samples.size(), 44100 * 6 / 10);
        // The tone peaks near 0.5 × 32767 ≈ 16383, so only samples near a crest pass the 16000
        // threshold.
        QVERIFY(std::any_of(samples.begin(), samples.begin() + 22050, [](qint16 s) { return s > 16000; }));
        QVERIFY(std::all_of(samples.begin() + 22050, samples.end(), [](qint16 s) { return s == 0; }));
    }

    void filesThatAreNotCompleteWavFilesAreRefused_data()
    {
        const QByteArray good = wavFile({}, someSamples);
        // The offset skips the "fmt " tag and its size. From there, fields sit at 0 tag, 2
        // channels, 4 rate, 8 byte rate, 12 block align and 14 bits per sample.
        const qsizetype formatAt = good.indexOf("fmt ") + 8;
        const auto withFormat = [&](int offset, quint16 value) {
            QByteArray file = good;
            qToLittleEndian(value, file.data() + formatAt + offset);
            return file;
        };
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not RIFF") << QByteArray(good).replace(0, 4, "RIFX");
        QTest::newRow("not WAVE") << QByteArray(good).replace(8, 4, "AVI ");
        // This keeps the data tag and its size but no sample bytes.
        QTest::newRow("the header alone") << good.left(good.indexOf("data") + 8);
        // Chopping 2 bytes removes the last 16-bit sample, so the data size now promises more than
        // the file holds.
        QTest::newRow("the data cut short") << good.chopped(2);
        QTest::newRow("no format before the data") << QByteArray(good).replace("fmt ", "junk");
        QTest::newRow("no sound at all") << wavFile({}, {});
        QTest::newRow("compressed") << wavFile({WavTag::adpcm, 4, 1, 44100}, someSamples);
        QTest::newRow("12-bit") << withFormat(14, 12);
        QTest::newRow("no channels") << withFormat(2, 0);
        QTest::newRow("no sample rate") << withFormat(4, 0);
        // A 16-bit mono frame is 2 bytes, so a block align of 3 does not match the other fields.
        QTest::newRow("a frame size that does not fit") << withFormat(12, 3);
        // Each chunk costs a seek: a file of nothing else would hold the alarm up.
        QTest::newRow("1,000 chunks before the sound") << withChunksBeforeTheData(good, 1000);
        // This overwrites the format chunk's size with 65535.
        QTest::newRow("a format chunk too large")
            << QByteArray(good).replace(formatAt - 4, 4, QByteArray("\xFF\xFF\x00\x00", 4));
    }

    void filesThatAreNotCompleteWavFilesAreRefused()
    {
        QFETCH(QByteArray, file);
        QVERIFY(!open(file));
    }

private:
    std::unique_ptr<WavStream> open(const QByteArray &contents)
    {
        const QString path = m_dir.filePath(QStringLiteral("sound.wav"));
        QFile file(path);
        // qFatal aborts the whole test run, because no row means anything without the file.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(contents) != contents.size())
            qFatal("cannot write %s", qPrintable(path));
        file.close();
        return WavStream::open(path);
    }

    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestWavStream)
#include "tst_wav_stream.moc"
