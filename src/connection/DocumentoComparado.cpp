#include "DocumentoComparado.h"

#include "platform/XmlDocument.h"

#include <QFile>

#include <cstring>

namespace {

bool EsTexto(const pugi::xml_node& nodo)
{
    return nodo.type() == pugi::node_pcdata || nodo.type() == pugi::node_cdata;
}

// The nodes that carry figures: elements and texts. Comments and
// processing instructions do not count, nor the fetch time of the root.
pugi::xml_node Siguiente(pugi::xml_node nodo, bool raiz)
{
    while (nodo) {
        const bool cifras = nodo.type() == pugi::node_element || EsTexto(nodo);
        const bool fecha = raiz && nodo.type() == pugi::node_element && std::strcmp(nodo.name(), "FetchedDate") == 0;
        if (cifras && !fecha)
            return nodo;
        nodo = nodo.next_sibling();
    }
    return nodo;
}

bool MismosNodos(const pugi::xml_node& a, const pugi::xml_node& b, bool raiz)
{
    if (EsTexto(a) || EsTexto(b))
        return EsTexto(a) && EsTexto(b) && std::strcmp(a.value(), b.value()) == 0;
    if (std::strcmp(a.name(), b.name()) != 0)
        return false;
    pugi::xml_attribute atributoA = a.first_attribute();
    pugi::xml_attribute atributoB = b.first_attribute();
    for (; atributoA && atributoB; atributoA = atributoA.next_attribute(), atributoB = atributoB.next_attribute())
        if (std::strcmp(atributoA.name(), atributoB.name()) != 0 || std::strcmp(atributoA.value(), atributoB.value()) != 0)
            return false;
    if (atributoA || atributoB)
        return false;
    pugi::xml_node hijoA = Siguiente(a.first_child(), raiz);
    pugi::xml_node hijoB = Siguiente(b.first_child(), raiz);
    for (; hijoA && hijoB; hijoA = Siguiente(hijoA.next_sibling(), raiz), hijoB = Siguiente(hijoB.next_sibling(), raiz))
        if (!MismosNodos(hijoA, hijoB, false))
            return false;
    return !hijoA && !hijoB;
}

} // namespace

bool MismasCifras(const XmlDocument& a, const XmlDocument& b)
{
    const pugi::xml_node raizA = a.DocumentElement().Nodo();
    const pugi::xml_node raizB = b.DocumentElement().Nodo();
    return raizA && raizB && MismosNodos(raizA, raizB, true);
}

bool MismasCifras(const XmlDocument& nuevo, const QString& guardado)
{
    try {
        XmlDocument documento;
        documento.LoadFromFile(guardado);
        return MismasCifras(nuevo, documento);
    } catch (...) {
        return false;
    }
}

QString DocumentoDeComparacion(const XmlDocument& nuevo, const QStringList& guardados)
{
    for (const QString& guardado : guardados)
        if (QFile::exists(guardado) && !MismasCifras(nuevo, guardado))
            return guardado;
    return QString();
}

QString DocumentoDeComparacion(const QString& nuevo, const QStringList& guardados)
{
    XmlDocument documento;
    try {
        documento.LoadFromFile(nuevo);
    } catch (...) {
        // An unreadable new document has nothing in common with any stored one.
        for (const QString& guardado : guardados)
            if (QFile::exists(guardado))
                return guardado;
        return QString();
    }
    return DocumentoDeComparacion(documento, guardados);
}
