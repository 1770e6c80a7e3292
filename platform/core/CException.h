#pragma once

#include "platform/core/CString.h"

#include <exception>

/// Base of the class library's exceptions. They are thrown by value and caught by reference.
class VY_PLATFORM_API CException : public std::exception {
public:
    explicit CException(CString message) : m_message(std::move(message)) {}
    ~CException() override;

    /// A sentence for the user, of at most 255 characters.
    CString GetErrorMessage() const;

private:
    CString m_message;
};

class VY_PLATFORM_API CInvalidArgException : public CException {
public:
    CInvalidArgException();
    ~CInvalidArgException() override;
};

/// An operation that could not be done, with the system's result code (E_FAIL unless said otherwise).
class VY_PLATFORM_API COperationFailedException : public CException {
public:
    explicit COperationFailedException(HRESULT code = E_FAIL);
    ~COperationFailedException() override;

    HRESULT m_hr;
};

class VY_PLATFORM_API CFileException : public CException {
public:
    /// The system's text for the error, with the path.
    CFileException(DWORD systemError, const CString& path);
    /// A message of the caller's own, for an error that the system's text would not explain.
    CFileException(CString message, DWORD systemError);
    ~CFileException() override;

    DWORD m_lOsError;
};

class VY_PLATFORM_API CArchiveException : public CException {
public:
    enum Cause { readOnly, writeOnly, endOfFile, badIndex, badClass, badSchema, badCount, tooDeep, notAtEnd };

    explicit CArchiveException(Cause cause);
    ~CArchiveException() override;

    Cause m_cause;
};

/// A resource of the system (a window class, a GDI object) could not be had.
class VY_PLATFORM_API CResourceException : public CException {
public:
    CResourceException();
    ~CResourceException() override;
};

[[noreturn]] VY_PLATFORM_API void AfxThrowResourceException();
