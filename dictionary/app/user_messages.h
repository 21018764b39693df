// The requests the side dialogs and the lists post to the main dialog. Each is
// handled after the poster's own handler has returned, in the order posted.
#pragma once

namespace tesra {

enum class UserMessage {
  UM_SEARCH = 1025,
  UM_TOGGLE_KEYBOARD,
  UM_RELOAD_CONFIG,
  UM_TOGGLE_SETTINGS,
  UM_REDISPLAY,
};

// Posts messages to the main dialog.
class MessageSink {
 public:
  virtual ~MessageSink() = default;
  virtual void Post(UserMessage message) = 0;
};

}  // namespace tesra
