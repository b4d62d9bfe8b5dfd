/*
 * Keeps a shared list of factory tokens, which a token enters when constructed and leaves when
 * destroyed, so that the raw pointers in it don't outlive their tokens.
 */
#include "NoxFactoryToken.h"

#include "NoxImmortal.h"

#include <utility>

namespace {

struct Registry {
    NoxListPtr<const NoxFactoryToken> tokens;
};

NoxListPtr<const NoxFactoryToken>& Tokens() {
    return NoxImmortal<Registry>().tokens;
}

} // namespace

NoxFactoryToken::NoxFactoryToken(NoxString className, NoxString factoryInterface)
    : _className(std::move(className)), _factoryInterface(std::move(factoryInterface)) {
    Tokens().Append(this);
}

NoxFactoryToken::~NoxFactoryToken() {
    Tokens().RemoveValue(this);
}

const NoxFactoryToken* NoxFactoryToken::GetHead() {
    // The head is the element at index 1, not 0; an empty list gives null.
    return Tokens().IsEmpty() ? nullptr : Tokens()[1];
}

NoxListPtr<const NoxFactoryToken> NoxFactoryToken::GetTokensFromObject(std::string_view className) {
    NoxListPtr<const NoxFactoryToken> found = Tokens();
    found.RemoveIf([className](const NoxFactoryToken* token) { return token->_className != className; });
    return found;
}
