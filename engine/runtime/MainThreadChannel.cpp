/*
 * Opens a channel on the director's scheduler, retains that scheduler for the channel's life and
 * forwards each post to its main-thread queue.
 */
#include "engine/runtime/MainThreadChannel.h"

#include "engine/runtime/Director.h"
#include "engine/runtime/Scheduler.h"

namespace mg {

std::shared_ptr<MainThreadChannel> MainThreadChannel::open() {
    return std::shared_ptr<MainThreadChannel>(new MainThreadChannel(Director::getInstance()->getScheduler()));
}

MainThreadChannel::MainThreadChannel(Scheduler* scheduler) : _scheduler(scheduler) { _scheduler->retain(); }

MainThreadChannel::~MainThreadChannel() {
    Scheduler* scheduler = _scheduler;
    // The release is itself queued, so it runs on the main thread after the functions posted
    // before it, whatever thread drops the channel.
    scheduler->performFunctionInMainThread([scheduler] { scheduler->release(); });
}

void MainThreadChannel::post(std::function<void()> function) const {
    _scheduler->performFunctionInMainThread(std::move(function));
}

}  // namespace mg
