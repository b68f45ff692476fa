// Taking and restoring the clipboard's formats.
#include "platform/ClipboardSnapshot.h"

namespace zeltapj::platform {

// Copies the clipboard's three formats into optionals and writes back those that were present.
ClipboardSnapshot ClipboardSnapshot::take(const Clipboard& clipboard) {
  ClipboardSnapshot snapshot;
  snapshot.text_ = clipboard.text();
  snapshot.rtf_ = clipboard.rtf();
  snapshot.picture_ = clipboard.picture();
  return snapshot;
}

void ClipboardSnapshot::restore(Clipboard& clipboard) const {
  // Without this, a format set since the snapshot but absent from it would survive the restore.
  clipboard.clear();
  if (text_) clipboard.setText(*text_);
  if (rtf_) clipboard.setRtf(*rtf_);
  if (picture_) clipboard.setPicture(*picture_);
}

}  // namespace zeltapj::platform
