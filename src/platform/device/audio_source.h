#pragma once

#include <memory>
#include <string>

class QSoundEffect;
class QTimer;

namespace tavlora {

// Plays sounds/NAME.wav. With no audio device it stays silent.
class AudioSource {
 public:
  enum class Repeat { kOnce, kForever };

  explicit AudioSource(std::string name, Repeat repeat = Repeat::kOnce);
  ~AudioSource();

  // From its start.
  void Play();
  double Volume() const { return volume_; }
  void SetVolume(double volume);

 private:
  void Load();

  std::string name_;
  Repeat repeat_;
  double volume_ = 1;
  bool started_ = false;
  std::unique_ptr<QTimer> load_timer_;
  std::unique_ptr<QSoundEffect> effect_;
};

}  // namespace tavlora
