#include "NoxEditorPage.h"

namespace {
/// The style of a plain framed container.
constexpr NoxDlgStyle kPageStyle = 0x80001;
} // namespace

NoxEditorPage::NoxEditorPage(NoxDialog* parent, const NoxString& name) : NoxDlgContainer(parent, name, kPageStyle) {}
