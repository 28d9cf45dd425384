#pragma once
#include <list>
#include <memory>
#include <vector>

namespace mg {

// Elements handed out and taken back without reallocation: the active list
// holds the elements in use, in the order they were handed out; the pool
// owns every element it ever made.
template <class T>
class DataPool {
public:
    using PoolList = std::list<T*>;

    // A free element (reused or new), moved to the active list; null when
    // limit elements are active already.
    T* createData(size_t limit) {
        if (_active.size() >= limit) return nullptr;
        T* data;
        if (_free.empty()) {
            _owned.push_back(std::make_unique<T>());
            data = _owned.back().get();
        } else {
            data = _free.back();
            _free.pop_back();
        }
        *data = T();
        _active.push_back(data);
        return data;
    }
    // Returns every active element for which done(element) holds to the free elements.
    template <class Done>
    void lockDataIf(Done done) {
        for (auto it = _active.begin(); it != _active.end();) {
            if (done(**it)) {
                _free.push_back(*it);
                it = _active.erase(it);
            } else {
                ++it;
            }
        }
    }
    void lockAllDatas() {
        _free.insert(_free.end(), _active.begin(), _active.end());
        _active.clear();
    }
    const PoolList& getActiveDataList() const { return _active; }
    bool empty() const { return _active.empty(); }

private:
    std::vector<std::unique_ptr<T>> _owned;
    std::vector<T*> _free;
    PoolList _active;
};

}  // namespace mg
