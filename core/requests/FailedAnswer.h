#pragma once
// How a service tells a failed answer from one it may read. A backend that rejects a call
// says why in the body's "error" text, which the service turns into its error enumeration;
// an error status without such a text (a proxy's 502 page, a crashed handler's 500, an empty
// 404) says nothing the game can show, so the service treats it as it treats a lost
// connection, never as a success.
#include "engine/http/WebRequest.h"

namespace skyvane {

// Whether the finished request gives a service nothing to read: no request, a network failure,
// or a status of 400 or more whose JSON body carries no non-empty "error" text. A refused
// redirect is a network failure too; the one caller that asks for it reads its "Location"
// before this.
bool IsFailedAnswer(const engine::WebRequest* request);

}  // namespace skyvane
