/*
 * Shares the backend's voices among the playing sources. A source's `voice` and its entry in
 * voices_ are two ends of one link: StartVoice sets both and StopVoice clears both. A source that
 * gets no voice stays playing, and AfterUpdate tries again each frame until it gets one or ends.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

AudioSystem::AudioSystem() : backend_(std::make_unique<NullAudioBackend>()) {}

// Sources can outlive the system, so none may keep a voice number from it.
AudioSystem::~AudioSystem() {
    for (auto& v : voices_)
        if (AudioSource* s = v.get()) s->voice = -1;
}

AudioSystem& AudioSystem::Instance() { return Engine::Current().GetOrAddModule<AudioSystem>(); }

bool AudioSystem::OpenDevice() {
    std::string error;
    auto b = OpenSdlMixerBackend(error);
    if (!b) {
        Debug::Log("No sound device (" + error + "); the game plays silently");
        SetBackend(nullptr);
        return false;
    }
    SetBackend(std::move(b));
    return true;
}

// Voice numbers belong to the old backend, so they are cleared before it is replaced; StartVoice
// would otherwise skip those sources. Null selects the silent backend.
void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    for (auto& v : voices_)
        if (AudioSource* s = v.get()) s->voice = -1;
    voices_.clear();
    backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    voices_.resize(static_cast<size_t>(backend_->voiceCount()));
    // Sources already playing carry on, now audibly.
    for (AudioSource* s : playingSources()) StartVoice(*s);
}

void AudioSystem::Register(AudioSource* s) {
    for (auto& r : sources_)
        if (r.get() == s) return;
    sources_.emplace_back(s);
}
void AudioSystem::Unregister(AudioSource* s) {
    // Also sweeps out entries whose source is already gone.
    std::erase_if(sources_, [s](const Ref<AudioSource>& r) { return !r || r.get() == s; });
}
void AudioSystem::Register(AudioListener* l) {
    for (auto& r : listeners_)
        if (r.get() == l) return;
    listeners_.emplace_back(l);
}
void AudioSystem::Unregister(AudioListener* l) {
    std::erase_if(listeners_, [l](const Ref<AudioListener>& r) { return !r || r.get() == l; });
}

AudioListener* AudioSystem::listener() const {
    for (auto& r : listeners_)
        if (AudioListener* l = r.get(); l && l->isActiveAndEnabled()) return l;
    return nullptr;
}

std::vector<AudioSource*> AudioSystem::playingSources() const {
    std::vector<AudioSource*> out;
    for (auto& r : sources_)
        if (AudioSource* s = r.get(); s && s->isPlaying()) out.push_back(s);
    return out;
}

void AudioSystem::MixFor(const AudioSource& s, float& gain, float& pan) const {
    float group = s.outputAudioMixerGroup ? s.outputAudioMixerGroup->volume : 1.0f;
    gain = s.mute ? 0.0f : Mathf::Clamp01(s.volume) * group * AudioListener::volume;
    pan = 0.0f;
    AudioListener* l = listener();
    float blend = Mathf::Clamp01(s.spatialBlend);
    if (!l || blend <= 0.0f) return;
    Vector3 offset = s.transform()->position() - l->transform()->position();
    float distance = offset.magnitude();
    gain *= 1.0f + (s.DistanceGain(distance) - 1.0f) * blend;
    if (distance > 1e-4f) pan = Vector3::Dot(offset / distance, l->transform()->right()) * blend;
}

void AudioSystem::StartVoice(AudioSource& s) {
    if (!backend_->producesSound() || !s.clip || s.voice >= 0) return;
    int v = backend_->Play(s.clip, s.loop);
    if (v < 0) {
        // Out of voices: the least important playing source yields, if it matters less.
        AudioSource* weakest = nullptr;
        // Only a strictly higher number yields, so equals never displace each other. For a new
        // source at 128 with holders at 128, 200 and 256, the one at 256 loses its voice.
        for (auto& r : voices_)
            if (AudioSource* o = r.get(); o && o->priority > s.priority && (!weakest || o->priority > weakest->priority)) weakest = o;
        if (!weakest) return;
        StopVoice(*weakest);
        v = backend_->Play(s.clip, s.loop);
        if (v < 0) return;
    }
    // The backend may hand out a number beyond the count it reported, so the table grows to fit.
    if (static_cast<size_t>(v) >= voices_.size()) voices_.resize(static_cast<size_t>(v) + 1);
    voices_[static_cast<size_t>(v)] = Ref<AudioSource>(&s);
    s.voice = v;
    float gain, pan;
    MixFor(s, gain, pan);
    backend_->SetMix(v, gain, pan);
}

void AudioSystem::StopVoice(AudioSource& s) {
    if (s.voice < 0) return;
    backend_->Stop(s.voice);
    if (static_cast<size_t>(s.voice) < voices_.size()) voices_[static_cast<size_t>(s.voice)].reset();
    s.voice = -1;
}

void AudioSystem::PauseVoice(AudioSource& s, bool paused) {
    if (s.voice >= 0) backend_->Pause(s.voice, paused);
}

void AudioSystem::AfterUpdate() {
    float dt = Time::deltaTime();
    std::erase_if(sources_, [](const Ref<AudioSource>& r) { return !r; });
    // Walks a copy, so the loop stays valid if sources_ changes meanwhile.
    auto sources = sources_;
    for (auto& r : sources) {
        AudioSource* s = r.get();
        if (!s) continue;
        // Advancing comes first: a source that ends here has given up its voice and is no longer
        // playing, so neither branch below touches it.
        s->AdvanceTime(dt);
        if (s->voice >= 0) {
            float gain, pan;
            MixFor(*s, gain, pan);
            backend_->SetMix(s->voice, gain, pan);
        } else if (s->isPlaying()) {
            StartVoice(*s);  // a voice may have come free
        }
    }
}

}  // namespace engine
