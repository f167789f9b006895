// libxcb's replies and errors are malloc'ed: owned here so that every path frees them.
#pragma once

#include <cstdlib>
#include <memory>

namespace tarvosh::shell {

template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply>
Owned<Reply> owned(Reply* reply) {
  return Owned<Reply>(reply, &std::free);
}

}  // namespace tarvosh::shell
