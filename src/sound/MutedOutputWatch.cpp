// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/MutedOutputWatch.h"

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/subscribe.h>
#include <pulse/thread-mainloop.h>
#include <pulse/volume.h>

namespace quorinth
{

// As a nested friend, each callback reaches the watch's private members through the void pointer
// that libpulse hands back.
struct MutedOutputWatch::Callbacks {
    static void stateChanged(pa_context *context, void *watch);
    static void serverChanged(pa_context *context, pa_subscription_event_type_t event,
                              uint32_t index, void *watch);
    static void outputRead(pa_context *context, const pa_sink_info *output, int last, void *watch);
};

std::unique_ptr<MutedOutputWatch> MutedOutputWatch::start()
{
    std::unique_ptr<MutedOutputWatch> watch(new MutedOutputWatch);
    // If connect() fails partway, whatever loop or context it made is freed by the destructor,
    // which frees only what is non-null.
    return watch->connect() ? std::move(watch) : nullptr;
}

bool MutedOutputWatch::reached()
{
    {
        std::unique_lock locked(answerLock_);
        // The predicate returns at once if the answer came already. The deadline counts from
        // started_, set when the watch was made, so time spent before this call is deducted:
        // called 300 ms after start(), it waits at most 200 ms more.
        answer_.wait_until(locked, started_ + kFirstAnswerWait, [this] { return answered_; });
    }
    // The loop thread may change the state meanwhile, so it is read under the loop's lock.
    // PA_CONTEXT_IS_GOOD holds while still connecting too, so a server that has not answered in
    // time still counts as reached.
    pa_threaded_mainloop_lock(loop_);
    const bool connected = PA_CONTEXT_IS_GOOD(pa_context_get_state(context_));
    pa_threaded_mainloop_unlock(loop_);
    return connected;
}

MutedOutputWatch::~MutedOutputWatch()
{
    // With the thread ended, nothing else touches the context, and no callback comes any more.
    if (loop_)
        pa_threaded_mainloop_stop(loop_);
    if (context_) {
        pa_context_disconnect(context_);
        pa_context_unref(context_);
    }
    if (loop_)
        pa_threaded_mainloop_free(loop_);
}

bool MutedOutputWatch::connect()
{
    loop_ = pa_threaded_mainloop_new();
    if (!loop_)
        return false;
    context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "quorinth");
    if (!context_)
        return false;
    // The state callback is set before connecting, so that no change of state is missed.
    pa_context_set_state_callback(context_, &Callbacks::stateChanged, this);
    return pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0 &&
           pa_threaded_mainloop_start(loop_) >= 0;
}

void MutedOutputWatch::answered()
{
    {
        // answered_ is set under the lock so that a waiter checking its predicate cannot miss the
        // notification.
        const std::lock_guard locked(answerLock_);
        answered_ = true;
    }
    answer_.notify_all();
}

void MutedOutputWatch::Callbacks::stateChanged(pa_context *context, void *watch)
{
    auto *self = static_cast<MutedOutputWatch *>(watch);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        pa_context_set_subscribe_callback(context, &Callbacks::serverChanged, self);
        // The default output is the server's to change, and its mute and volume the output's.
        if (pa_operation *subscribed =
                pa_context_subscribe(context,
                                     static_cast<pa_subscription_mask_t>(
                                         PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SERVER),
                                     nullptr, nullptr))
            pa_operation_unref(subscribed);
        // Asked at once when ready, so the first answer comes even if nothing ever changes.
        self->askForOutput();
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        // Nothing more will be heard: a lost server silences the cues in a way of its own.
        self->muted_.store(false, std::memory_order_release);
        // This wakes reached(), which then finds the context no longer good and returns false.
        self->answered();
        break;
    default:
        break;
    }
}

void MutedOutputWatch::Callbacks::serverChanged(pa_context *, pa_subscription_event_type_t event,
                                                uint32_t, void *watch)
{
    // The event carries both a facility and a kind (new, change, remove); only the facility is
    // kept, so any sink's event, not just the default one's, leads to a fresh query.
    const unsigned facility = event & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
    if (facility == PA_SUBSCRIPTION_EVENT_SINK || facility == PA_SUBSCRIPTION_EVENT_SERVER)
        static_cast<MutedOutputWatch *>(watch)->askForOutput();
}

// When the query cannot even be sent, answered() still wakes reached() rather than leaving it to
// wait out kFirstAnswerWait.
void MutedOutputWatch::askForOutput()
{
    // The server answers in order, so the last answer is the newest state.
    if (pa_operation *asked = pa_context_get_sink_info_by_name(context_, "@DEFAULT_SINK@",
                                                               &Callbacks::outputRead, this))
        pa_operation_unref(asked);
    else
        answered();
}

void MutedOutputWatch::Callbacks::outputRead(pa_context *, const pa_sink_info *output, int last,
                                             void *watch)
{
    auto *self = static_cast<MutedOutputWatch *>(watch);
    if (output) {
        // pa_cvolume_is_muted is true only when every channel is at the muted volume, so one
        // audible channel keeps the output heard.
        self->muted_.store(output->mute || pa_cvolume_is_muted(&output->volume),
                           std::memory_order_release);
    } else if (last < 0) {
        // No default output at all: Qt finds none either, and says so.
        self->muted_.store(false, std::memory_order_release);
    }
    // libpulse calls once per entry with last 0, then once more with last positive at the end or
    // negative on error, so reached() wakes only when the query is over.
    if (last != 0)
        self->answered();
}

} // namespace quorinth
