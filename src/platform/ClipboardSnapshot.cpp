// Taking and restoring the clipboard's formats.
#include "platform/ClipboardSnapshot.h"

namespace zeltapj::platform {

ClipboardSnapshot ClipboardSnapshot::take(const Clipboard& clipboard) { return ClipboardSnapshot(clipboard.contents()); }

void ClipboardSnapshot::restore(Clipboard& clipboard) const { clipboard.restore(*contents_); }

}  // namespace zeltapj::platform
