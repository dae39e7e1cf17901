#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QSoundEffect;

namespace primitiva::platform {

// Plays a sound file asynchronously; a missing file or sound device plays nothing.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Starts the file anew (a playing sound is restarted). Never blocks.
    virtual void play(const QString& path) = 0;
};

class QtSoundPlayer : public SoundPlayer {
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;
    void play(const QString& path) override;

private:
    std::unique_ptr<QSoundEffect> m_effect;
};

// For tests: remembers what would have played.
class RecordingSoundPlayer : public SoundPlayer {
public:
    void play(const QString& path) override { played.append(path); }
    QStringList played;
};

} // namespace primitiva::platform
