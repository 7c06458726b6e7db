#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace beatpad {

class EventTrace;

// A loaded sound. The back end keeps the samples; the engine names them.
struct AudioClip {
    std::string path;
    int backendId = -1;
    float lengthSeconds = 0.0f;
};
using AudioClipRef = std::shared_ptr<const AudioClip>;

// What a back end plays sound through.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    virtual void setMasterVolume(float volume) = 0;
    virtual void play(const AudioClip& clip, float volume) = 0;
};

// The engine's audio: the master volume applied to every play, and the trace
// of what was played.
class Audio {
  public:
    explicit Audio(EventTrace& trace) : trace_(trace) {}

    void setOutput(AudioOutput* output);
    float masterVolume() const { return masterVolume_; }
    void setMasterVolume(float volume);
    // Plays the clip once at volume (0 to 1, before the master volume).
    void play(const AudioClip& clip, float volume, std::string_view sourceName);

  private:
    EventTrace& trace_;
    AudioOutput* output_ = nullptr;
    float masterVolume_ = 1.0f;
};

}  // namespace beatpad
