#pragma once
#include <deque>
#include <memory>
#include <vector>

#include "engine/actions/Repeat.h"
#include "spine/SkeletonData.h"

namespace spine {

// An event as a listener receives it; stringValue is null when the event
// has no string.
struct Event {
    const EventData* data = nullptr;
    int intValue = 0;
    float floatValue = 0.0f;
    const char* stringValue = nullptr;
};

// An animation on a track: the current one, or one queued behind it.
struct TrackEntry {
    int trackIndex = 0;
    const Animation* animation = nullptr;
    bool loop = false;
    float delay = 0.0f;  // queued: time on the track's current entry at which it starts
    float time = 0.0f;   // since it started
    int completions = 0;
};

// The tracks of a skeleton. An update moves every current entry on, notes
// each event key crossed in (last, now], a completion at the end of each
// loop (with the loop count), and the start of queued entries whose delay
// has passed, ending the one before. The notes are taken by the owner and
// delivered after the update, so listeners may change the tracks; entries
// live until their notes are delivered.
class AnimationState {
public:
    enum class Kind { Start, End, Complete, Event };
    struct Note {
        Kind kind;
        int trackIndex;
        int loopCount;
        Event event;
        std::shared_ptr<TrackEntry> entry;
    };

    static constexpr int kMaxTracks = 256;
    // The most loops of looping entries that one update notes, counted over
    // all tracks, as a repeat action's turns are: of a step that covers
    // more, the first loops pass unnoted (counted in the loop count).
    static constexpr unsigned int kMaxLoopsPerUpdate = mg::Repeat::kMaxTurnsPerUpdate;
    // The most events and completions one update notes, over all tracks: a
    // looping entry notes fewer loops when its loops have many events, and
    // past the bound an update notes no more (the loop count still counts).
    static constexpr unsigned int kMaxNotesPerUpdate = 2 * kMaxLoopsPerUpdate;

    // Replaces the track's current entry and its queue; null (and nothing
    // changed) for a track index outside 0..kMaxTracks-1 or no animation.
    TrackEntry* setAnimation(int trackIndex, const Animation* animation, bool loop);
    // Queues behind the track's last entry, starting delay seconds after
    // that one started (a delay of 0 or less counts from its end); an empty
    // track starts it at once.
    TrackEntry* addAnimation(int trackIndex, const Animation* animation, bool loop, float delay);
    TrackEntry* getCurrent(int trackIndex) const;
    void clearTrack(int trackIndex);
    void clearTracks();
    void update(float delta);
    std::vector<Note> takeNotes() { return std::move(_notes); }

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::deque<std::shared_ptr<TrackEntry>> queue;
    };
    Track* trackAt(int trackIndex, bool make);
    void start(Track& track, std::shared_ptr<TrackEntry> entry);
    void end(Track& track);
    // What an update may still note.
    struct Left {
        unsigned int loops = kMaxLoopsPerUpdate;
        unsigned int notes = kMaxNotesPerUpdate;
    };
    void advance(TrackEntry& entry, float delta, Left& left);
    // Notes an event or a completion while the update may.
    void noteCounted(Left& left, Kind kind, const std::shared_ptr<TrackEntry>& entry, int loopCount,
                     const Event& event = {});
    void note(Kind kind, const std::shared_ptr<TrackEntry>& entry, int loopCount = 0, const Event& event = {});

    std::vector<Track> _tracks;
    std::vector<Note> _notes;
};

}  // namespace spine
