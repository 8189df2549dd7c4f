#pragma once

#include <cstdint>

#include "messages/NetworkMsg.h"
#include "net/NetworkUtility.h"

namespace tolvane {

// Adds a message class to the factory under its own code. A server message
// class also gets the receive handler, so the receive side registers its code.
template <class T>
void AddMessage(const char* className) {
    NetworkMsg::Add<T>(T::kCode, className, T::kFromServer ? &NetworkUtility::DoProcessMsg<T> : nullptr);
}

// A client message class whose code the receive side registers as well.
template <class T>
void AddReceivedMessage(const char* className) {
    NetworkMsg::Add<T>(T::kCode, className, &NetworkUtility::DoProcessMsg<T>);
}

// A class made for a code other than the one it stamps.
template <class T>
void AddMessageAs(int32_t code, const char* className) {
    NetworkMsg::Add<T>(code, className, T::kFromServer ? &NetworkUtility::DoProcessMsg<T> : nullptr);
}

// Adds every class of the catalogue, feature by feature (explicit calls, so
// that nothing depends on static initialisers surviving the link).
void RegisterAllMessages();

}  // namespace tolvane
