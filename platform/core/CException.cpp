#include "platform/core/CException.h"

namespace {

constexpr int MaxMessageLength = 255;

CString describeFileError(DWORD systemError, const CString& path) {
    CString text;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                        systemError, 0, text.GetBuffer(MaxMessageLength), MaxMessageLength, nullptr);
    text.ReleaseBuffer(static_cast<int>(length));
    if (text.Trim().IsEmpty())
        text.Format(L"File error %lu.", systemError);
    return path.IsEmpty() ? text : text + L" (" + path + L")";
}

const wchar_t* describe(CArchiveException::Cause cause) {
    switch (cause) {
    case CArchiveException::readOnly: return L"The file was opened for reading and cannot be written.";
    case CArchiveException::writeOnly: return L"The file was opened for writing and cannot be read.";
    case CArchiveException::endOfFile: return L"The file ends unexpectedly.";
    case CArchiveException::badIndex: return L"The file holds an invalid object reference.";
    case CArchiveException::badClass: return L"The file holds an object of an unexpected kind.";
    case CArchiveException::badSchema: return L"The file holds an object of an unsupported version.";
    case CArchiveException::badCount: return L"A length or a count is out of range for the file.";
    case CArchiveException::tooDeep: return L"The objects in the file are nested too deeply.";
    case CArchiveException::notAtEnd:
        return L"The file goes on where its content should end. A newer version may have written it.";
    }
    return L"";
}

} // namespace

CException::~CException() = default;

CString CException::GetErrorMessage() const {
    return m_message.Left(MaxMessageLength);
}

CInvalidArgException::CInvalidArgException() : CException(L"A value is outside its valid range.") {}

COperationFailedException::COperationFailedException(HRESULT code)
    : CException(L"The operation could not be done."), m_hr(code) {}
COperationFailedException::~COperationFailedException() = default;

CInvalidArgException::~CInvalidArgException() = default;

CFileException::CFileException(DWORD systemError, const CString& path)
    : CException(describeFileError(systemError, path)), m_lOsError(systemError) {}

CFileException::CFileException(CString message, DWORD systemError)
    : CException(std::move(message)), m_lOsError(systemError) {}

CFileException::~CFileException() = default;

CArchiveException::CArchiveException(Cause cause) : CException(describe(cause)), m_cause(cause) {}

CArchiveException::~CArchiveException() = default;

CResourceException::CResourceException() : CException(L"A system resource is not available.") {}

CResourceException::~CResourceException() = default;

void AfxThrowResourceException() {
    throw CResourceException();
}
