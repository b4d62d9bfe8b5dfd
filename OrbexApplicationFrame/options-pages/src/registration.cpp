#include "NoxApfOptionsPage.h"
#include "NoxOptionsPageRegistration.h"
#include "NoxRegistration.h"
#include "search/NoxApfSearchPPEditor.h"

NOX_REGISTER_TYPE(NoxApfOptionsEditor);
NOX_REGISTER_TYPE(NoxApfOptionsFrame);

NOX_REGISTER_TYPE(NoxApfSearchPPDialog);
NOX_REGISTER_OPTIONS_PAGE(NoxApfSearchPPEditor, NoxIApfSearchPPEditorFactory, NoxApfSearchPPEditorFactory);
