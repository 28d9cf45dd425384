#pragma once
#include "engine/2d/nodes/Layer.h"
#include "engine/base/Value.h"
#include "engine/base/Vector.h"

namespace mg {
class MenuItem;

// A layer of menu items, centred in the window, that lays its items out in
// a column, a row, or rows and columns of given lengths.
class Menu : public Layer {
public:
    static constexpr float kDefaultPadding = 5.0f;

    static Menu* create();
    // Null items are skipped.
    static Menu* createWithArray(const Vector<MenuItem*>& items);

    virtual void setEnabled(bool enabled) { _enabled = enabled; }
    virtual bool isEnabled() const { return _enabled; }

    void alignItemsVertically() { alignItemsVerticallyWithPadding(kDefaultPadding); }
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(kDefaultPadding); }
    void alignItemsHorizontallyWithPadding(float padding);
    // Rows of as many items as each count says, from the top; the counts
    // must add up to the items, else nothing moves and a line is logged.
    void alignItemsInColumnsWithArray(const ValueVector& rows);
    // Columns of as many items as each count says, from the left.
    void alignItemsInRowsWithArray(const ValueVector& columns);
    std::string getDescription() const override;

protected:
    Menu() = default;
    bool initWithArray(const Vector<MenuItem*>& items);
    // The counts as integers, or empty when they do not add up to the items.
    std::vector<int> countsFor(const ValueVector& values, const char* what) const;

    bool _enabled = true;
};

}  // namespace mg
