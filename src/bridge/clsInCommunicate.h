// clsInCommunicate: the bridge object through which the add-in hands segments to the editor
// window and takes them back. Instances keep no state of their own: all of them work on the
// one component-wide state, and the destruction of any of them releases it for all.
#pragma once

#include <cstdint>
#include <memory>

#include "automation/DispatchTable.h"
#include "automation/InProcessRuntime.h"
#include "automation/Variant.h"
#include "core/Component.h"

namespace zeltapj::bridge {

class clsInCommunicate : public automation::Dispatchable<clsInCommunicate> {
 public:
  // Creation, in order: the catalogue in the user's language; the log file when logging is
  // on; a new TM link (which may set the error value to 1 or 2); unless the error value is
  // now non-zero, a new macro bridge (which may set it to 4); unless it is non-zero then, the
  // editor window is loaded, hidden. The error value is not reset first: one left non-zero by
  // an earlier caller stops creation at the same points. A conversion or file error of the log
  // reaches the creator.
  [[nodiscard]] static std::shared_ptr<clsInCommunicate> create(std::shared_ptr<core::Component> component);

  // Destruction: unloads the editor window, releases the TM link, the macro bridge and the
  // connection objects, resets the error value and closes the log. No step's failure escapes
  // or stops the next.
  ~clsInCommunicate() override;

  // Reports a pending error value with message 19 and the number, or shows the editor window
  // modally and unloads it once hidden. The result is always ZLT_Err_OK.
  std::int32_t ShowForm();

  [[nodiscard]] std::int32_t ErrorValue() const { return component_->errorValue(); }
  void setErrorValue(std::int32_t value) { component_->setErrorValue(value); }

  // Rich-text transfer. Every member works on the editor window, loading it first. Handing
  // over a source starts the TM lookup; an empty target takes the source's model format.
  [[nodiscard]] automation::BStr SourceRTF();
  void setSourceRTF(const automation::BStr& rtf);
  void InsertSourceRTF(const automation::BStr& rtf, bool atEnd);
  [[nodiscard]] automation::BStr TargetRTF();
  void setTargetRTF(const automation::BStr& rtf);
  // The source's text item by item, the end mark's CR LF included.
  [[nodiscard]] automation::BStr SourceText();
  // The target's text without its line and paragraph breaks.
  [[nodiscard]] automation::BStr TargetText();
  // Puts the RTF on the clipboard in the RTF format alone.
  void PutOnClipboard(const automation::BStr& rtf);
  void setSlideInfoText(const automation::BStr& text);

  // The segment as WA text: font, size, bold and italic, one character set per character.
  void setSourceWAText(const automation::BStr& waText);
  [[nodiscard]] automation::BStr SourceWAText();
  void setTargetWAText(const automation::BStr& waText);
  [[nodiscard]] automation::BStr TargetWAText();

  // The formatting lock, the colours and the window's services to the add-in.
  void setLockFormatting(bool locked);
  void setAutoColour(std::int32_t colour);
  // Index 0 to 15; above raises 9 with the table unchanged. The count becomes index + 1.
  void SetColour(std::uint8_t colourId, std::int32_t colour);
  // Exact, case-sensitive comparison with the installed faces, listed anew each call.
  [[nodiscard]] bool IsFontAvailable(const automation::BStr& fontName);
  // The segment matcher's lookup through the window; the four variables are the caller's.
  [[nodiscard]] bool FindSegment(automation::Variant& text, automation::Variant& nc, automation::Variant& nf,
                                 automation::Variant& nt);
  // The TM link's best match into the target; its result is dropped.
  void GetTranslation();

  [[nodiscard]] static automation::BStr className() { return u"clsInCommunicate"; }
  [[nodiscard]] static const automation::DispatchTable<clsInCommunicate>& dispatchTable();

  explicit clsInCommunicate(std::shared_ptr<core::Component> component);

 private:
  std::shared_ptr<core::Component> component_;
};

// Registers "ZeltaPj.clsInCommunicate" in the runtime's class registry, creating its objects
// over `component`.
void registerInCommunicate(automation::InProcessRuntime& runtime, std::shared_ptr<core::Component> component);

}  // namespace zeltapj::bridge
