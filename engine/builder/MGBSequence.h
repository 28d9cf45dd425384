#pragma once
#include <string>

#include "engine/base/Macros.h"
#include "engine/builder/MGBSequenceProperty.h"

namespace mgbuilder {

// A named timeline of a node graph: its duration, the sequence that follows
// it (-1 for none) and its callback channel.
class MGBSequence : public mg::Ref {
public:
    MGBSequence(const std::string& name, int id, float duration)
        : _name(name), _id(id), _duration(duration), _callbackChannel(new MGBSequenceProperty("callbacks")) {}
    ~MGBSequence() override { _callbackChannel->release(); }

    const std::string& getName() const { return _name; }
    int getSequenceId() const { return _id; }
    float getDuration() const { return _duration; }
    int getChainedSequenceId() const { return _chained; }
    void setChainedSequenceId(int id) { _chained = id; }
    MGBSequenceProperty* getCallbackChannel() const { return _callbackChannel; }

private:
    std::string _name;
    int _id;
    float _duration;
    int _chained = -1;
    MGBSequenceProperty* _callbackChannel;
};

}  // namespace mgbuilder

namespace mg {
using mgbuilder::MGBSequence;  // Lua names it mg.MGBSequence
}
