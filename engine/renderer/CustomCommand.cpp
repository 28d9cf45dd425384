/*
 * Running the command calls func when one is set; otherwise nothing happens.
 */
#include "engine/renderer/CustomCommand.h"

namespace mg {

void CustomCommand::execute() {
    if (func) func();
}

}  // namespace mg
