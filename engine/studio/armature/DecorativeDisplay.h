#pragma once
#include "engine/2d/nodes/Node.h"
#include "engine/studio/armature/DisplayData.h"

namespace mgstudio {

// One display of a bone: the node that shows it and the data it was made from.
class DecorativeDisplay : public mg::Ref {
public:
    DecorativeDisplay(mg::Node* display, DisplayData* displayData) : _display(display), _displayData(displayData) {
        if (_display) _display->retain();
        if (_displayData) _displayData->retain();
    }
    ~DecorativeDisplay() override {
        if (_display) _display->release();
        if (_displayData) _displayData->release();
    }
    DecorativeDisplay(const DecorativeDisplay&) = delete;
    DecorativeDisplay& operator=(const DecorativeDisplay&) = delete;

    mg::Node* getDisplay() const { return _display; }
    DisplayData* getDisplayData() const { return _displayData; }

private:
    mg::Node* _display;
    DisplayData* _displayData;
};

}  // namespace mgstudio
