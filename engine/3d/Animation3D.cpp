/*
 * Parses the engine's text animation format line by line into per-bone curves, and samples them.
 * initWithFile tracks the current animation block and whether it is the one asked for. Keys of
 * every block are checked, so an error anywhere refuses the file, but only the chosen block's keys
 * are stored. After reading, settle sorts each channel and drops repeated times, which valueAt
 * relies on for its binary search.
 */
#include "engine/3d/Animation3D.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/base/InitAutoreleased.h"
#include "engine/platform/FileUtils.h"

namespace mg {
namespace {

// Reads count finite numbers into values.
bool readNumbers(std::istringstream& words, float* values, int count) {
    for (int i = 0; i < count; ++i)
        if (!(words >> values[i]) || !std::isfinite(values[i])) return false;
    return true;
}

// Sorts the keys by time; of keys of one time the last read stays.
template <class T>
void settle(std::vector<Animation3D::Key<T>>* keys) {
    // stable_sort keeps file order among equal times, so the compaction below keeps the last one
    // read. Example: times 0, 1, 1 with values a, b, c become 0:a and 1:c.
    std::stable_sort(keys->begin(), keys->end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    auto last = keys->begin();
    for (auto key = keys->begin(); key != keys->end(); ++key) {
        // last walks the unique slots: a key of a new time moves it on, and a key of the same time
        // overwrites it.
        if (key != last && key->time != last->time) ++last;
        *last = *key;
    }
    // Guarded because last + 1 on an empty vector would pass end.
    if (!keys->empty()) keys->erase(last + 1, keys->end());
}

// The value of the keys at time; fallback when there is none.
template <class T, class Mix>
T valueAt(const std::vector<Animation3D::Key<T>>& keys, float time, const T& fallback, Mix mix) {
    if (keys.empty()) return fallback;
    // Clamping at both ends also covers a single key and rules out dividing by a zero gap.
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // upper_bound finds the first key later than time; since time lies strictly inside and times
    // are unique, the gap is positive. Example: keys at 1 and 3 with time 2 give t = 0.5.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Animation3D::Key<T>& key) { return t < key.time; });
    auto before = next - 1;
    return mix(before->value, next->value, (time - before->time) / (next->time - before->time));
}

}  // namespace

Bone3D::Pose Animation3D::Curve::sample(float time, const Bone3D::Pose& rest) const {
    const auto lerp = [](const Vec3& a, const Vec3& b, float t) { return a.lerp(b, t); };
    Bone3D::Pose pose;
    pose.translation = valueAt(translation, time, rest.translation, lerp);
    pose.scale = valueAt(scale, time, rest.scale, lerp);
    pose.rotation = valueAt(rotation, time, rest.rotation, [](const Quaternion& a, const Quaternion& b, float t) {
        Quaternion q;
        Quaternion::slerp(a, b, t, &q);
        return q;
    });
    return pose;
}

Animation3D* Animation3D::create(const std::string& path, const std::string& name) {
    return initAutoreleased(new Animation3D(), [&](Animation3D* a) { return a->initWithFile(path, name); });
}

bool Animation3D::initWithFile(const std::string& path, const std::string& name) {
    FileUtils* files = FileUtils::getInstance();
    // The size is checked before the text is read, so an oversized file is refused without loading
    // it; a negative size is refused too.
    const long size = files->getFileSize(path);
    if (size < 0 || size > kMaxFileSize) return false;
    std::istringstream lines(files->getStringFromFile(path));
    // inAnimation means a block is open, chosen that the current block is kept, and found that one
    // was kept, so only the first matching block is used.
    bool inAnimation = false, chosen = false, found = false;
    float duration = 0.0f;
    size_t keys = 0;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string kind, subject;
        words >> kind;
        if (kind == "animation") {
            // duration stays for the block and bounds its key times, so it is read even for blocks
            // not chosen.
            if (!(words >> subject) || !readNumbers(words, &duration, 1) || !(duration > 0.0f)) return false;
            inAnimation = true;
            chosen = !found && (name.empty() || subject == name);
            if (chosen) {
                found = true;
                _duration = duration;
            }
            continue;
        }
        // Comments, blank lines and any other statement give 0 and are skipped.
        const int count = kind == "rotate" ? 4 : kind == "translate" || kind == "scale" ? 3 : 0;
        if (count == 0) continue;
        float time = 0.0f, v[4] = {};
        // The key counter runs over every block, so kMaxKeys limits the whole file, not only the
        // chosen animation.
        if (!inAnimation || ++keys > kMaxKeys || !(words >> subject) || !readNumbers(words, &time, 1) ||
            time < 0.0f || time > duration || !readNumbers(words, v, count))
            return false;
        if (count == 4) {
            // A zero or overflowing length cannot be normalized, so such a quaternion refuses the
            // file.
            const float length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2] + v[3] * v[3]);
            if (!(length > 0.0f) || !std::isfinite(length)) return false;
            if (chosen) _curves[subject].rotation.push_back({time, Quaternion(v[0], v[1], v[2], v[3]).getNormalized()});
        } else if (chosen) {
            (kind == "translate" ? _curves[subject].translation : _curves[subject].scale).push_back({time, Vec3(v[0], v[1], v[2])});
        }
    }
    // Sorting after all lines are read lets a bone's keys appear in any order.
    for (auto& curve : _curves) {
        settle(&curve.second.translation);
        settle(&curve.second.rotation);
        settle(&curve.second.scale);
    }
    // False when no block matched the name, even if the file parsed.
    return found;
}

}  // namespace mg
