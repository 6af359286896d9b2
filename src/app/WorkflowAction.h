#pragma once

#include <QObject>
#include <QWidget>
#include <functional>
#include <type_traits>
#include <utility>

#include "ui/widgets/Guard.h"

namespace sibylon {

// A user action connected to a workflow of the window, as OnUserAction connects one: `signal` of
// `sender` runs `handler` (a member function of the workflow or any callable) through the guard,
// with the workflow as the connection's context (the connection goes with it) and the error box
// over `window`.
template <typename Sender, typename Signal, typename Workflow, typename Handler>
QMetaObject::Connection OnWorkflowAction(Sender* sender, Signal signal, Workflow* workflow,
                                         Handler handler, QWidget* window) {
  return QObject::connect(
      sender, signal, workflow, [workflow, handler, window](const auto&... args) {
        Guarded(window, [&] {
          if constexpr (std::is_member_function_pointer_v<Handler>) {
            if constexpr (std::is_invocable_v<Handler, Workflow*, decltype(args)...>) {
              std::invoke(handler, workflow, args...);
            } else {
              std::invoke(handler, workflow);
            }
          } else if constexpr (std::is_invocable_v<const Handler&, decltype(args)...>) {
            handler(args...);
          } else {
            handler();
          }
        });
      });
}

}  // namespace sibylon
