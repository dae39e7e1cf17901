/*
 * Plays a local sound file through one QSoundEffect that is created on first use. A missing file
 * or a system without audio output plays nothing.
 */
#include "platform/sound.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace primitiva::platform {

QtSoundPlayer::QtSoundPlayer() = default;
QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::play(const QString& path)
{
    if (!QFileInfo(path).isFile() || QMediaDevices::audioOutputs().isEmpty())
        return;
    if (!m_effect)
        m_effect = std::make_unique<QSoundEffect>();
    const QUrl url = QUrl::fromLocalFile(path);
    // Stopping first makes a sound that is still playing start again from its beginning.
    m_effect->stop();
    if (m_effect->source() != url)
        m_effect->setSource(url);
    m_effect->play();
}

} // namespace primitiva::platform
