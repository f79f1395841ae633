#include "design/SolarSchemeContext.h"

using namespace Qt::StringLiterals;

CSolarSchemeContext::CSolarSchemeContext()
    : Name(u"别墅自然循环方案"_s)
    , FileNamePrinciple(u"\\images\\scheme\\QQ截图21.bmp"_s)
    , FileNameBuildHint(u"\\images\\scheme\\QQ截图21.bmp"_s)
    , CollectorDescribe(u"坡屋顶西南"_s)
    , BuildUse(u"住宅"_s)
    , SystemPicture(u"\\images\\system\\温差循环+直接换热+非承压水箱+直接辅助加热 700 400.bmp"_s)
    , SystemXMLFile(u"\\System\\温差循环+直接换热+非承压水箱+直接辅助加热.xml"_s)
{
}
