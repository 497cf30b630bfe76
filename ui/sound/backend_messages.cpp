#include "backend_messages.h"

#include "ui/desktop/logging.h"

#include <QString>

#include <array>
#include <atomic>

namespace velarine {

namespace {

std::atomic<QtMessageHandler> otherMessages{nullptr};

// Qt 6.4's PulseAudio backend says most things in the default category, from
// its own thread as well as the GUI thread; "Stream error" comes in quotes.
bool fromSoundBackend(const QMessageLogContext &context, const QString &text)
{
    if (context.category && QLatin1String(context.category).startsWith(QLatin1String("qt.multimedia")))
        return true;
    static const std::array<QLatin1String, 4> openings{
        QLatin1String("PulseAudioService:"), QLatin1String("Stream error:"),
        QLatin1String("Failed to get server information"), QLatin1String("Failed to get sink information")};
    const QStringView said = QStringView(text).mid(text.startsWith(u'"') ? 1 : 0);
    for (const QLatin1String &opening : openings) {
        if (said.startsWith(opening))
            return true;
    }
    return false;
}

void rerouted(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    const QtMessageHandler others = otherMessages.load();
    if (!others) // only while it is being installed
        return;
    if (!fromSoundBackend(context, text)) {
        others(type, context, text);
        return;
    }
    // A warning of the backend is worth a warning here; the rest is detail.
    const QtMsgType asType = type == QtDebugMsg || type == QtInfoMsg ? QtDebugMsg : QtWarningMsg;
    if (!lcSound().isEnabled(asType))
        return;
    const QMessageLogContext asSound(context.file, context.line, context.function, lcSound().categoryName());
    others(asType, asSound, QStringLiteral("Qt's sound backend: ") + text);
}

} // namespace

void rerouteSoundBackendMessages()
{
    [[maybe_unused]] static const bool installed = [] {
        otherMessages.store(qInstallMessageHandler(rerouted));
        return true;
    }();
}

} // namespace velarine
