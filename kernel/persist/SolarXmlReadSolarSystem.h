#pragma once

#include <QString>

#include <list>

#include "KelvarnGlobal.h"
#include "model/ContructGraph.h"

class CPropDataExchange;
class CSolarConstruct;
class CSolarSystem;

// Reads a system template ("System/*.xml") into the application's system:
// one component per element of "Constructs", with its diagram figure, the
// default catalogue type of its kind and its connections.
//
// Returns true when the file was read: the system's components are then
// those of the template (none when it has no "Constructs"). A missing file
// or one that cannot be parsed returns false and leaves the system as it
// was; the exchange shows the parser's message for the latter.
KELVARN_API bool LoadSystemFormXMLFile(const QString& path);

// One template reading. Components are built aside first and handed to
// the system together, so the system never holds a half-read template.
class KELVARN_API SolarXmlReadSolarSystem
{
public:
    // A connection by id, as the template writes it.
    struct ConstructLink
    {
        int id = 0;
        int fromId = 0;
    };

    // The four pipes of a tank, by id.
    struct TankLink
    {
        int id = 0;
        int toPipeToCollect = 0;
        int fromPipeFromCollect = 0;
        int toPipeToLoad = 0;
        int fromPipeFromLoad = 0;
    };

    // Bound to the application's system.
    SolarXmlReadSolarSystem();
    ~SolarXmlReadSolarSystem();
    SolarXmlReadSolarSystem(const SolarXmlReadSolarSystem& other);
    SolarXmlReadSolarSystem& operator=(const SolarXmlReadSolarSystem& other);

    // Replaces the system's components by those of the "Constructs"
    // section (a section without element gives none) and resolves their
    // connections. True when the section held at least one "Collect".
    bool doPropExchange(CPropDataExchange* constructs);

    const std::list<CSolarConstruct*>& GetReadConstructs() const { return readConstructs; }

private:
    void doPropCollect(CPropDataExchange* section);
    void doProWaterTank(CPropDataExchange* section);
    void doPropPipe(CPropDataExchange* section);
    void doProPump(CPropDataExchange* section);
    void doProUserDemand(CPropDataExchange* section);
    void doProPenstock(CPropDataExchange* section);
    void doProAssistHeat(CPropDataExchange* section);
    void doProPlateHeatExchanger(CPropDataExchange* section);
    // Turns the recorded ids into component pointers.
    void ForSetPreConstruct();

    // Reads id, name and loop of a component element into construct,
    // queues it for the system and returns the figure's outline and handles.
    ContructGraph _ReadCommon(CPropDataExchange* section, CSolarConstruct* construct, bool hasCircle);
    // Reads the label box into graph and gives construct the figure.
    void _ReadLabel(CPropDataExchange* section, CSolarConstruct* construct, ContructGraph& graph);
    // The first read component with the id, or null.
    CSolarConstruct* _FindRead(int id) const;
    void _ClearPending();

    CSolarSystem* targetSystem;
    std::list<CSolarConstruct*> readConstructs; // not owned
    std::list<ConstructLink> pipeLinks;
    std::list<ConstructLink> collectLinks;
    std::list<TankLink> tankLinks;
    std::list<int> pumpIds;
    std::list<int> userDemandIds;
    std::list<int> penstockIds;
    std::list<int> assistHeatIds;
    // Components read but not yet handed to the system (owned until then).
    std::list<CSolarConstruct*> pendingConstructs;
};
