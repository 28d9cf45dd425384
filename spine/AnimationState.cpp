/*
 * Plays animation entries on numbered tracks and records what happens as notes (Start, End, Event,
 * Complete) in _notes. setAnimation replaces what a track plays, and addAnimation queues an entry
 * to start after a delay. update advances each current entry, fires events and completions that
 * fall in the elapsed time, then starts queued entries whose delay has passed. The tracks own
 * entries through shared pointers, and a Left budget shared by all tracks in one update limits how
 * many loops and notes are produced.
 */
#include "spine/AnimationState.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace spine {

AnimationState::Track* AnimationState::trackAt(int trackIndex, bool make) {
    // Tracks are created only when make is set, and only below kMaxTracks.
    if (trackIndex < 0 || trackIndex >= kMaxTracks) return nullptr;
    if (static_cast<size_t>(trackIndex) >= _tracks.size()) {
        if (!make) return nullptr;
        // Growing the vector can move every Track, so a Track pointer stays valid only until the
        // next call that creates a track.
        _tracks.resize(trackIndex + 1);
    }
    return &_tracks[trackIndex];
}

void AnimationState::note(Kind kind, const std::shared_ptr<TrackEntry>& entry, int loopCount, const Event& event) {
    // The note keeps its own shared pointer, so its entry stays alive after the track drops it.
    _notes.push_back({kind, entry->trackIndex, loopCount, event, entry});
}

void AnimationState::start(Track& track, std::shared_ptr<TrackEntry> entry) {
    // The old entry's End note comes before the new entry's Start note.
    end(track);
    track.current = std::move(entry);
    note(Kind::Start, track.current);
}

void AnimationState::end(Track& track) {
    if (!track.current) return;
    note(Kind::End, track.current);
    track.current.reset();
}

TrackEntry* AnimationState::setAnimation(int trackIndex, const Animation* animation, bool loop) {
    Track* track = animation ? trackAt(trackIndex, true) : nullptr;
    if (!track) return nullptr;
    // Replacing drops the queued entries without notes.
    track->queue.clear();
    auto entry = std::make_shared<TrackEntry>();
    *entry = {trackIndex, animation, loop};
    start(*track, entry);
    return entry.get();
}

TrackEntry* AnimationState::addAnimation(int trackIndex, const Animation* animation, bool loop, float delay) {
    Track* track = animation ? trackAt(trackIndex, true) : nullptr;
    if (!track) return nullptr;
    if (!track->current) {
        auto entry = std::make_shared<TrackEntry>();
        *entry = {trackIndex, animation, loop};
        start(*track, entry);
        return entry.get();
    }
    const TrackEntry& last = track->queue.empty() ? *track->current : *track->queue.back();
    if (!std::isfinite(delay)) delay = 0.0f;
    // The delay counts from the start of the entry before it. After an entry of duration 2, a
    // delay of 0 gives 2 and a delay of -0.5 gives 1.5.
    if (delay <= 0.0f) delay += last.animation->duration;
    auto entry = std::make_shared<TrackEntry>();
    *entry = {trackIndex, animation, loop, delay};
    track->queue.push_back(entry);
    return entry.get();
}

TrackEntry* AnimationState::getCurrent(int trackIndex) const {
    if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= _tracks.size()) return nullptr;
    return _tracks[trackIndex].current.get();
}

void AnimationState::clearTrack(int trackIndex) {
    Track* track = trackAt(trackIndex, false);
    if (!track) return;
    track->queue.clear();
    end(*track);
}

void AnimationState::clearTracks() {
    for (Track& track : _tracks) {
        track.queue.clear();
        end(track);
    }
}

namespace {

// A count of loops as a loop count (int), saturated.
int loopCountOf(double loops) {
    // NaN and values of zero or less give 0.
    return !(loops > 0.0) ? 0 : loops >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(loops);
}

}  // namespace

void AnimationState::noteCounted(Left& left, Kind kind, const std::shared_ptr<TrackEntry>& entry, int loopCount,
                                 const Event& event) {
    // Once the budget is used up, further notes are dropped without a trace.
    if (left.notes == 0) return;
    --left.notes;
    note(kind, entry, loopCount, event);
}

void AnimationState::advance(TrackEntry& entry, float delta, Left& left) {
    // The copy keeps the entry alive while notes are made, and each note refers to the track's
    // shared pointer.
    const std::shared_ptr<TrackEntry> held = _tracks[entry.trackIndex].current;
    const float duration = entry.animation->duration;
    const float last = entry.time;
    const float now = last + delta;
    entry.time = now;
    if (duration <= 0.0f) {  // nothing to cross; it completes once
        // The first call counts completion 1; later calls note nothing.
        if (entry.completions == 0) noteCounted(left, Kind::Complete, held, ++entry.completions);
        return;
    }
    // Each loop from the one holding last to the one holding now (the end
    // of a loop that is not repeated is as far as it goes). A looping entry
    // takes as many as the loops and notes left to the update allow (one at
    // least, while loops are left): of more, the first ones pass unnoted,
    // counted as completed.
    double from = entry.loop ? std::floor(last / duration) : 0.0;
    const double to = entry.loop ? std::floor(now / duration) : 0.0;
    unsigned int count = 1;
    if (entry.loop) {
        const size_t perLoop = entry.animation->events.size() + 1;
        const auto window = static_cast<unsigned int>(
            std::min<size_t>(left.loops, std::max<size_t>(1, left.notes / perLoop)));
        if (!(to - from < window)) {  // also for a time beyond any count
            from = to - window + 1;
            entry.completions = std::max(entry.completions, loopCountOf(from));
        }
        const double span = to - from + 1;
        count = span >= window ? window : span > 0.0 ? static_cast<unsigned int>(span) : 0;
        left.loops -= count;
    }
    for (unsigned int i = 0; i < count; ++i) {
        const double loop = from + i;
        const double base = loop * duration;
        for (const EventKey& key : entry.animation->events) {
            const double at = base + key.time;
            // The interval (last, now] is half-open, so an event that lies exactly at last is not
            // noted a second time.
            if (at > last && at <= now) {
                Event event{key.data, key.intValue, key.floatValue, key.hasString ? key.stringValue.c_str() : nullptr};
                noteCounted(left, Kind::Event, held, 0, event);
            }
        }
        const double end = base + duration;
        // This skips loops already counted as completed, including those that passed unnoted.
        if (end > last && end <= now && entry.completions <= loop) {
            entry.completions = loopCountOf(loop + 1);
            noteCounted(left, Kind::Complete, held, entry.completions);
        }
    }
}

void AnimationState::update(float delta) {
    // A delta that is not finite, or is zero or less, changes nothing.
    if (!std::isfinite(delta) || delta <= 0.0f) return;
    Left left;
    for (size_t i = 0; i < _tracks.size(); ++i) {
        Track& track = _tracks[i];
        if (!track.current) continue;
        advance(*track.current, delta, left);
        // Queued entries whose delay has passed start, each after the one before.
        while (!track.queue.empty() && track.current && track.current->time >= track.queue.front()->delay) {
            auto next = track.queue.front();
            track.queue.pop_front();
            // For example, if current time is 2.3 and the next delay is 2, the next entry is
            // advanced by 0.3.
            const float overflow = track.current->time - next->delay;
            start(track, next);
            if (overflow > 0.0f) advance(*next, overflow, left);
        }
    }
}

}  // namespace spine
