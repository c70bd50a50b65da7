/*
 * Plays one named sound through a QSoundEffect, which is made only once a timer has fired on a
 * real device with speakers. Until then Play and SetVolume keep what was asked, and Load applies
 * the volume and starts a loop already asked for.
 */
#include "platform/device/audio_source.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>

#include "platform/device/device.h"
#include "platform/engine/engine.h"

namespace tavlora {
namespace {

// Asking the system for its speakers is slow, so that waits until the first frame is up.
constexpr int kLoadDelayMilliseconds = 300;

bool HasSpeakers() {
  static const bool kFound = !QMediaDevices::defaultAudioOutput().isNull();
  return kFound;
}

}  // namespace

AudioSource::AudioSource(std::string name, Repeat repeat)
    : name_(std::move(name)), repeat_(repeat), load_timer_(std::make_unique<QTimer>()) {
  load_timer_->setSingleShot(true);
  load_timer_->callOnTimeout([this] { Load(); });
  if (Device::IsReal()) load_timer_->start(kLoadDelayMilliseconds);
}

// Defined where QTimer and QSoundEffect are complete types, as the unique_ptr members need to
// delete them.
AudioSource::~AudioSource() = default;

void AudioSource::Load() {
  if (!HasSpeakers()) return;
  const std::filesystem::path file = Engine::Assets() / "sounds" / (name_ + ".wav");
  effect_ = std::make_unique<QSoundEffect>();
  effect_->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
  effect_->setVolume(volume_);
  // A one-off sound asked for before loading is dropped, not played late.
  if (repeat_ == Repeat::kOnce) return;
  effect_->setLoopCount(QSoundEffect::Infinite);
  if (started_) effect_->play();
}

void AudioSource::Play() {
  started_ = true;
  // Emitted even with no effect loaded, but not at volume 0.
  if (volume_ > 0) Device::Used.Emit("sound", name_);
  if (effect_) effect_->play();
}

void AudioSource::SetVolume(double volume) {
  if (std::exchange(volume_, volume) != volume && effect_) effect_->setVolume(volume);
}

}  // namespace tavlora
