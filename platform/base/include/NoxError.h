#pragma once

#include "NoxApi.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

/// An error whose text comes from a message catalog. It can be thrown, or handed to the session's reporter.
class NOX_API NoxError : public std::exception {
public:
    NoxError(std::string key, std::string catalog) : _key(std::move(key)), _catalog(std::move(catalog)) {}

    const std::string& GetKey() const { return _key; }
    const std::string& GetCatalog() const { return _catalog; }

    void SetNLSParameters(std::vector<std::string> parameters) { _parameters = std::move(parameters); }
    const std::vector<std::string>& GetNLSParameters() const { return _parameters; }

    /// The reporter's to interpret.
    void SetInformationOnErrorType(int type) { _type = type; }
    int GetInformationOnErrorType() const { return _type; }

    const char* what() const noexcept override { return _key.c_str(); }

private:
    std::string _key;
    std::string _catalog;
    std::vector<std::string> _parameters;
    int _type = 0;
};

class NOX_API NoxInternalError : public NoxError {
public:
    using NoxError::NoxError;
};

class NOX_API NoxSaveLoadError : public NoxError {
public:
    NoxSaveLoadError(std::string id, std::string key, std::string catalog)
        : NoxError(std::move(key), std::move(catalog)), _id(std::move(id)) {}

    const std::string& GetId() const { return _id; }

private:
    std::string _id;
};
