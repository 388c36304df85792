#include "platform/xml_document.h"

#include <algorithm>

namespace Platform {
namespace {

ComPtr<IXMLDOMDocument> CreateDocument() {
    CLSID classId;
    ComPtr<IXMLDOMDocument> document;
    if (!Found(CLSIDFromProgID(L"Msxml2.DOMDocument", &classId)) ||
        !Found(CoCreateInstance(classId, nullptr, CLSCTX_ALL, IID_IXMLDOMDocument, &document))) {
        return nullptr;
    }
    document->put_resolveExternals(VARIANT_FALSE);
    document->put_validateOnParse(VARIANT_FALSE);
    return document;
}

// Such a text never reaches the parser, which could expand its entities or fetch what they name. A DOCTYPE
// can only stand ahead of the first element.
bool HasDocumentType(std::wstring_view text) {
    const std::wstring_view markup = text.substr(std::min(text.find(L'<'), text.size()));
    return (markup.starts_with(L"<!") || markup.starts_with(L"<?")) && markup.find(L"<!DOCTYPE") != text.npos;
}

}  // namespace

ComPtr<IXMLDOMDocument> LoadXmlDocument(std::wstring_view text) {
    text = text.substr(0, text.find(L'\0'));
    if (text.empty() || HasDocumentType(text)) return nullptr;

    const ComPtr<IXMLDOMDocument> document = CreateDocument();
    VARIANT_BOOL loaded = VARIANT_FALSE;
    return document && Found(document->loadXML(MakeBstr(text).get(), &loaded)) && loaded ? document : nullptr;
}

}  // namespace Platform
