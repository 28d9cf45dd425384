#pragma once
#include <sys/types.h>

#include <map>

namespace desktop {

// The parent of every process now, from /proc: parent id to child id.
std::multimap<pid_t, pid_t> childrenByParent();

}  // namespace desktop
