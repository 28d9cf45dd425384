#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/LoggedAssertions.h"
#include "engine/base/Macros.h"
#include "engine/base/ScriptSupport.h"
#include "engine/base/WeakPtr.h"

namespace mg {
namespace {
unsigned int g_nextScriptId = 0;
}

Ref::Ref() : _ID(++g_nextScriptId) {}

Ref::~Ref() {
    while (_weakLinks) _weakLinks->lose();
    if (_luaID != 0) {
        if (auto* engine = ScriptEngineManager::getInstance()->getScriptEngine())
            engine->dropScriptObject(this);
    }
}

// A count of 0: the object is being destroyed, and what its destructor lets
// go may hold it (or be it). Retains and releases then change nothing.
void Ref::retain() {
    if (_referenceCount > 0) ++_referenceCount;
}

void Ref::release() {
    if (_referenceCount == 0) return;
    MG_ASSERT_RETURN(_referenceCount > _autoreleaseCount,
                     "release refused: the object is still in an autorelease pool");
    if (--_referenceCount == 0) destroy();
}

void Ref::releaseFromPool() {
    --_autoreleaseCount;
    if (_referenceCount > _autoreleaseCount && --_referenceCount == 0) destroy();
}

void Ref::destroy() {
    LoggedAssertions logged;  // no script error may leave a destructor
    delete this;
}

Ref* Ref::autorelease() {
    if (_referenceCount == 0) return this;  // being destroyed
    PoolManager::getInstance()->getCurrentPool()->addObject(this);
    ++_autoreleaseCount;
    return this;
}

}  // namespace mg
