// What the sound sink is asked for, by the format of the sound: a format it
// cannot take is refused before any sink is made, and the buffer asked for
// is one its PulseAudio backend can work with.
#include "ui/sound/sink_request.h"

#include <QTest>

using namespace velarine;

namespace {

QAudioFormat formatOf(int rate, int channels, QAudioFormat::SampleFormat sampleFormat = QAudioFormat::Int16)
{
    QAudioFormat format;
    format.setSampleRate(rate);
    format.setChannelCount(channels);
    format.setSampleFormat(sampleFormat);
    return format;
}

// Qt's PulseAudio sink hands the server 20 ms at a time, in whole frames.
qint64 periodFrames(int rate) { return qint64(rate) * 20 / 1000; }

} // namespace

class TestSinkRequest : public QObject {
    Q_OBJECT

private slots:
    void formatsTheSinkCannotTakeAreRefused_data()
    {
        QTest::addColumn<QAudioFormat>("format");
        QTest::newRow("1 Hz") << formatOf(1, 1);
        QTest::newRow("49 Hz: 20 ms hold no frame") << formatOf(49, 2);
        QTest::newRow("above 384 kHz") << formatOf(384001, 1);
        QTest::newRow("no channels") << formatOf(44100, 0);
        QTest::newRow("25 channels") << formatOf(44100, 25);
        QTest::newRow("no sample format") << formatOf(44100, 1, QAudioFormat::Unknown);
    }

    void formatsTheSinkCannotTakeAreRefused()
    {
        QFETCH(QAudioFormat, format);
        const SinkRequest request = sinkRequestFor(format);
        QVERIFY(!request.taken());
        QVERIFY(!request.refusal.isEmpty());
        QCOMPARE(request.bufferBytes, 0);
    }

    void theBufferIsAnEighthOfASecondInWholeFrames_data()
    {
        QTest::addColumn<QAudioFormat>("format");
        QTest::addColumn<qint64>("frames");
        QTest::newRow("50 Hz, the lowest") << formatOf(50, 1) << qint64(6);
        QTest::newRow("7,999 Hz") << formatOf(7999, 1) << qint64(999);
        QTest::newRow("44.1 kHz stereo") << formatOf(44100, 2) << qint64(5512);
        QTest::newRow("384 kHz, 24 channels of floats") << formatOf(384000, 24, QAudioFormat::Float) << qint64(48000);
    }

    void theBufferIsAnEighthOfASecondInWholeFrames()
    {
        QFETCH(QAudioFormat, format);
        QFETCH(qint64, frames);
        const SinkRequest request = sinkRequestFor(format);
        QVERIFY2(request.taken(), qPrintable(request.refusal));
        QCOMPARE(request.bufferBytes, frames * format.bytesPerFrame());
    }

    // Every rate and channel count the WAV reader hands on. With a period of
    // no frame the sink divides by zero; with fewer than four periods of
    // buffer it can wait for the server for ever.
    void whateverTheReaderAcceptsIsRefusedOrWorkableForTheSink()
    {
        int taken = 0;
        for (int rate = 1; rate <= 384000; ++rate) {
            for (int channels : {1, 2}) {
                const QAudioFormat format = formatOf(rate, channels);
                const SinkRequest request = sinkRequestFor(format);
                if (!request.taken())
                    continue;
                ++taken;
                const qint64 frames = request.bufferBytes / format.bytesPerFrame();
                if (periodFrames(rate) < 1 || request.bufferBytes % format.bytesPerFrame() != 0
                    || frames < 4 * periodFrames(rate))
                    QFAIL(qPrintable(QStringLiteral("%1 Hz, %2 channels: %3 bytes")
                                         .arg(rate)
                                         .arg(channels)
                                         .arg(request.bufferBytes)));
            }
        }
        QCOMPARE(taken, 2 * (384000 - 50 + 1));
    }
};

QTEST_GUILESS_MAIN(TestSinkRequest)
#include "tst_sink_request.moc"
