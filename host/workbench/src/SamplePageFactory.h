#pragma once

#include "NoxEditorFactory.h"

/// The factory interface and the factory of a page of the sample workbench, which its registration names.
#define ORBEX_SAMPLE_PAGE_FACTORY(Page)                                                                                \
    NOX_DECLARE_INTERFACE(I##Page##Factory);                                                                           \
    class I##Page##Factory : public virtual NoxIGenericFactory {                                                       \
        NOX_INTERFACE(I##Page##Factory, NoxIGenericFactory);                                                           \
    };                                                                                                                 \
    class Page##Factory final : public NoxEditorFactoryOf<Page, I##Page##Factory> {                                    \
        NOX_CLASS(Page##Factory, NoxEditorFactory, I##Page##Factory);                                                  \
    }
