// The run's own stepping of control types 0 and 1: spans that end on whole
// sub-steps and last until a switch changes.
//
// Over a span every node's temperature follows its linear balance
//   dT/dt = b - k T
// with the sources of b and k held, exactly: T(dt) = T0 + r0 dt phi1(k dt)
// and its mean over the span T0 + r0 dt phi2(k dt), r0 = b - k T0 being
// the rate at the start. Each heat flow is booked with the mean
// temperatures, so what one node gives off is what the next takes in and
// the year's heat balance closes as in the explicit sub-steps. The nodes
// are solved in the direction of the flow, each taking its upstream node's
// mean as source; the collector loop's circle is closed by solving for the
// mean temperature of the water that leaves the tank bottom, on which every
// node of the circle depends linearly. The collector's solar gain is taken
// linear in the inlet temperature while water flows through it; without
// flow, when the gain is its only term, its balance (quadratic in its own
// temperature, with the efficiency curve) is solved as it stands.
//
// A span starts as a sub-step does (the switch rules, then the terms), and
// reaches up to the first sub-step at which a switch would change, as the
// nodes' own exponential courses over the span tell.

#include "simulation/SolarSimulationSystemControl1.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "simulation/SolarSimulationUtil.h"

namespace {

using Layer = SolarSimulationEquationWaterTankLayer;

// Longest spans: while the collector loop carries water, and while it does
// not (s; multiples of every sub-step 1..5 s that divide the hour).
constexpr int kSpanFlowing = 900;
constexpr int kSpanQuiet = 3600;

// phi2(z) = (z - 1 + e^-z) / z^2, the factor of the mean of an exponential
// approach over a span, and phi1(z) = (1 - e^-z) / z = 1 - z phi2(z), that
// of its end. phi1 is taken from phi2 so that the end and the mean, and so
// the heat booked and the heat stored, agree to rounding.
inline void SpanFactors(double z, double& phi1, double& phi2)
{
    if (std::fabs(z) < 0.1) {
        // The series to z^6; the next term is below 3e-13 of the sum.
        phi2 = 1.0 / 2.0
               + z * (-1.0 / 6.0
                      + z * (1.0 / 24.0
                             + z * (-1.0 / 120.0 + z * (1.0 / 720.0 + z * (-1.0 / 5040.0 + z * (1.0 / 40320.0))))));
    } else {
        phi2 = (z + std::expm1(-z)) / (z * z);
    }
    phi1 = 1.0 - z * phi2;
}

} // namespace

SolarSimulationSystemControl1::SpanStagnation SolarSimulationSystemControl1::SpanStagnation::Of(
    double c0, double c1, double c2, double ambient, double T0)
{
    SpanStagnation s;
    s.on = true;
    s.ambient = ambient;
    s.T0 = T0;
    const double root = std::sqrt(c1 * c1 - 4.0 * c2 * c0);
    // c2 < 0: the larger root is (-c1 - root) / (2 c2).
    s.uHigh = (-c1 - root) / (2.0 * c2);
    s.uLow = (-c1 + root) / (2.0 * c2);
    s.lambda = -c2 * (s.uHigh - s.uLow);
    s.c2 = c2;
    const double u0 = T0 - ambient;
    s.held = !(u0 > s.uLow && u0 < s.uHigh);
    s.w0 = s.held ? 0.0 : (u0 - s.uHigh) / (u0 - s.uLow);
    return s;
}

double SolarSimulationSystemControl1::SpanStagnation::At(double t) const
{
    if (held)
        return T0;
    const double w = w0 * std::exp(-lambda * t);
    return ambient + (uHigh - w * uLow) / (1.0 - w);
}

double SolarSimulationSystemControl1::SpanStagnation::Mean(double t) const
{
    if (held || !(t > 0.0))
        return T0;
    // Integral of u: uLow t + D (t + ln((1 - w0 e^(-lambda t)) / (1 - w0)) / lambda).
    const double D = uHigh - uLow;
    const double integral =
        uLow * t + D * (t + std::log1p(-w0 * std::exp(-lambda * t)) / lambda - std::log1p(-w0) / lambda);
    return ambient + integral / t;
}

double SolarSimulationSystemControl1::SpanStagnation::TimeTo(double level) const
{
    const double u = level - ambient;
    if (held)
        return u == T0 - ambient ? 0.0 : HUGE_VAL;
    if (!(u > uLow && u < uHigh))
        return HUGE_VAL;
    const double w = (u - uHigh) / (u - uLow);
    if (!(w >= w0)) // behind the start
        return u == T0 - ambient ? 0.0 : HUGE_VAL;
    return std::log(w0 / w) / lambda;
}

void SolarSimulationSystemControl1::SpanCourse::AtRate(int i, double t, double& T, double& rate) const
{
    if (i == 0 && stagnation.on) {
        T = stagnation.At(t);
        const double u = T - stagnation.ambient;
        rate = stagnation.held ? 0.0 : stagnation.c2 * (u - stagnation.uHigh) * (u - stagnation.uLow);
        return;
    }
    double phi1 = 1.0;
    double phi2 = 0.5;
    SpanFactors(k[i] * t, phi1, phi2);
    T = T0[i] + r0[i] * t * phi1;
    rate = r0[i] * (1.0 - k[i] * t * phi1);
}

// T of a node t s into the span: T0 + r0 t phi1(k t).
double SolarSimulationSystemControl1::SpanCourse::At(int i, double t) const
{
    if (i == 0 && stagnation.on)
        return stagnation.At(t);
    double phi1 = 1.0;
    double phi2 = 0.5;
    SpanFactors(k[i] * t, phi1, phi2);
    return T0[i] + r0[i] * t * phi1;
}


void SolarSimulationSystemControl1::_BindSpanNodes()
{
    m_SpanNodeCount = 0;
    m_SpanNodes[m_SpanNodeCount++] = Collector;
    std::fill(std::begin(m_SpanPipeById), std::end(m_SpanPipeById), 0);
    for (int i = 0; i < m_PipeCount; ++i) {
        for (int id = 1; id <= 8; ++id) {
            if (m_PipeById[id] == m_Pipes[i])
                m_SpanPipeById[id] = m_SpanNodeCount;
        }
        m_SpanNodes[m_SpanNodeCount++] = m_Pipes[i];
    }
    m_SpanFirstLayer = m_SpanNodeCount;
    SolarSimulationEquationTank* tank = TankState.Tank;
    for (int i = 1; i <= tank->GetLayerCount(); ++i)
        m_SpanNodes[m_SpanNodeCount++] = tank->GetEquation(i);
    for (auto& row : m_SpanSourcePtr)
        std::fill(std::begin(row), std::end(row), nullptr);
}

int SolarSimulationSystemControl1::_SpanSourceOf(int node, int term, const double* source) const
{
    if (m_SpanSourcePtr[node][term] != source) {
        m_SpanSourcePtr[node][term] = source;
        int found = -1;
        for (int i = 0; i < m_SpanNodeCount && found < 0; ++i) {
            if (m_SpanNodes[i]->GetTprePtr() == source)
                found = i;
        }
        m_SpanSourceNode[node][term] = found;
    }
    return m_SpanSourceNode[node][term];
}

void SolarSimulationSystemControl1::_PlanSpanNode(int slot, int node, bool* planned)
{
    SpanPlan& plan = _SpanPlanNow();
    SpanPlanNode& p = plan.nodes[slot];
    SolarSimulationEquation* eq = m_SpanNodes[node];
    p.node = node;
    p.T0 = eq->GetTcurrent();
    p.kConst = 0.0;
    p.bConst = 0.0;
    p.kFixed = 0.0;
    p.bFixed = 0.0;
    p.couplingCount = 0;
    p.rateSource = -1;
    p.rateCoef = 0.0;
    p.passThrough = false;
    p.stagnant = false;
    if (node == 0)
        plan.stagnation.on = false;
    const int bottom = plan.bottom;

    // A source: a node solved before (its mean), the tank bottom solved
    // later (the unknown), or a value held over the span.
    auto couple = [&](double c, int term, const double* source) {
        const int s = m_SpanSourcePtr[node][term] == source ? m_SpanSourceNode[node][term]
                                                            : _SpanSourceOf(node, term, source);
        if (s == node)
            return;
        if (s >= 0 && (planned[s] || s == bottom) && p.couplingCount < MaxSpanCouplings) {
            p.couplingSource[p.couplingCount] = planned[s] ? s : -1;
            p.couplingCoef[p.couplingCount++] = c;
            plan.circle = plan.circle || !planned[s];
            return;
        }
        p.bConst += c * (s >= 0 ? m_SpanNodes[s]->GetTcurrent() : *source);
        p.kConst += c;
    };

    const bool isPipe = node >= 1 && node < m_SpanFirstLayer;
    if (isPipe && !(static_cast<SolarSimulationEquationPipe*>(eq)->GetParamEqu()->GetPipeWeight() > 0.0)) {
        // A pipe without water hands the inflow on as it comes.
        p.passThrough = true;
        const Formula& inflow = *eq->GetFormula(1);
        if (inflow.Active && inflow.Source)
            couple(1.0, 1, inflow.Source);
        else
            p.bConst = p.T0;
        planned[node] = true;
        return;
    }

    const int count = eq->GetFormulaCount();
    const bool layer = node >= m_SpanFirstLayer;
    for (int j = 0; j < count; ++j) {
        const Formula& f = *eq->GetFormula(j);
        if (!f.Active)
            continue;
        if (node == 0 && j == 0) {
            // The solar gain, linear in the temperature its efficiency is
            // read at: the inlet's while water flows in, its own otherwise.
            plan.gainActive = true;
            plan.gain0 = f.Coefficient;
            const double slope = Collector->GetParamEqu()->GetColRateSlope();
            const Formula& inflow = *eq->GetFormula(1);
            p.bConst += f.Coefficient;
            const int inlet = inflow.Active && inflow.Source ? _SpanSourceOf(node, 1, inflow.Source) : -1;
            if (inlet >= 0 && inlet != node && planned[inlet]) {
                plan.gainSlope = slope;
                plan.gainX0 = *inflow.Source;
                plan.gainSource = inlet;
                p.bConst -= slope * plan.gainX0;
                p.rateSource = inlet;
                p.rateCoef = slope;
            } else if (inflow.Active) {
                // An inlet held over the span: the gain is constant.
                plan.gainSlope = 0.0;
                plan.gainX0 = 0.0;
                plan.gainSource = -1;
            } else {
                // Nothing flows in: the gain at the collector's own
                // temperature, a quadratic in it, solved as it stands when
                // it is the only term, else taken linear.
                double c0 = 0.0;
                double c1 = 0.0;
                double c2 = 0.0;
                double ambient = 0.0;
                bool alone = true;
                for (int i = 1; i < count; ++i)
                    alone = alone && !eq->GetFormula(i)->Active;
                if (alone && Collector->GetParamEqu()->GetColRateQuadratic(c0, c1, c2, &ambient) && c2 < 0.0) {
                    p.stagnant = true;
                    plan.stagnation = SpanStagnation::Of(c0, c1, c2, ambient, p.T0);
                    plan.gainSource = -1;
                    break;
                }
                const double s = std::min(slope, 0.0);
                plan.gainSlope = s;
                plan.gainX0 = p.T0;
                plan.gainSource = -1;
                p.kConst -= s;
                p.bConst -= s * p.T0;
            }
            continue;
        }
        if (!f.UseSource) {
            p.bConst += f.Coefficient;
            continue;
        }
        if (f.Coefficient == 0.0 || !f.Source)
            continue;
        if (layer && j == Layer::TermLoss) {
            p.kFixed = f.Coefficient;
            p.bFixed = f.Coefficient * *f.Source;
        }
        double c = f.Coefficient; // 1/s
        if (layer && (j == Layer::TermMakeUpIn || j == Layer::TermMakeUpDown))
            c *= m_SpanMakeUpShare;
        couple(c, j, f.Source);
    }
    planned[node] = true;
}

void SolarSimulationSystemControl1::_PlanSpan()
{
    // What fixes which terms are active and their rate constants: the
    // month (ambient and tap water), the hour's draw, the switches, the
    // layers the inflows enter and the top layer. With the same as at the
    // last span only the collector (its gain) and the top layer (its mass)
    // are planned again, and every node's start.
    SpanKey key;
    key.month = m_pClock->GetIndexMonth();
    key.loadFlow = m_pClock->GetLoadFlow();
    key.share = m_SpanMakeUpShare;
    key.switches = (CollectorPumpOn ? 1 : 0) | (LoadOn ? 2 : 0) | (MakeUpOn ? 4 : 0) | (AssistHeatOn ? 8 : 0)
                   | (Collector->IsOverHeatStop() ? 16 : 0) | (Collector->GetFormula(0)->Active ? 32 : 0)
                   | (Collector->GetFormula(2)->Active ? 64 : 0) | (static_cast<int>(m_SpanHold) << 7);
    key.top = TankState.TopLayer;
    key.inlet = _CollectLoopFlows() ? TankState.InletLayer : nullptr;
    key.makeUpInlet = MakeUpOn ? m_MakeUpInlet : nullptr;
    key.feed = m_Layout.SupplyCount > 0
                   ? m_PipeById[m_Layout.SupplyPipes[m_Layout.SupplyCount - 1]]->GetFormula(1)->Source
                   : nullptr;
    bool planned[MaxSpanNodes] = {};
    for (int i = 0; i < SpanPlanCount; ++i) {
        if (m_SpanPlans[i].count == 0 || !(m_SpanPlanKeys[i] == key))
            continue;
        m_SpanPlanAt = i;
        m_SpanPlanUsed[i] = ++m_SpanPlanClock;
        SpanPlan& hit = m_SpanPlans[i];
        for (int n = 0; n < hit.count; ++n) {
            SpanPlanNode& p = hit.nodes[n];
            p.T0 = m_SpanNodes[p.node]->GetTcurrent();
            if (p.passThrough && p.couplingCount == 0)
                p.bConst = p.T0;
            // The collector's gain and the top layer's mass change from span
            // to span; the rest keeps its rate constants over the hour.
            if (n == hit.collectorAt && Collector->GetFormula(0)->Active) {
                hit.gainActive = false;
                _PlanSpanNode(n, p.node, planned);
            } else if (n == hit.topAt && TankState.TopLayer->GetWeight() != hit.topWeight) {
                // The top layer's flow terms go with 1 / its mass; its loss
                // does not.
                const double weight = TankState.TopLayer->GetWeight();
                if (weight > 0.0 && hit.topWeight > 0.0) {
                    const double ratio = hit.topWeight / weight;
                    p.kConst = p.kFixed + (p.kConst - p.kFixed) * ratio;
                    p.bConst = p.bFixed + (p.bConst - p.bFixed) * ratio;
                    for (int c = 0; c < p.couplingCount; ++c)
                        p.couplingCoef[c] *= ratio;
                } else {
                    _PlanSpanNode(n, p.node, planned);
                }
                hit.topWeight = weight;
            }
            planned[p.node] = true;
        }
        return;
    }
    // Plans for the configurations seen last: a pump that cycles switches
    // between two, and the inflows' layers move between neighbours.
    m_SpanPlanAt = 0;
    for (int i = 1; i < SpanPlanCount; ++i) {
        if (m_SpanPlanUsed[i] < m_SpanPlanUsed[m_SpanPlanAt])
            m_SpanPlanAt = i;
    }
    m_SpanPlanUsed[m_SpanPlanAt] = ++m_SpanPlanClock;
    m_SpanPlanKeys[m_SpanPlanAt] = key;
    SpanPlan& plan = m_SpanPlans[m_SpanPlanAt];
    plan.count = 0;
    plan.bottom = m_SpanFirstLayer + TankState.BottomLayer->GetIndex() - 1;
    plan.top = m_SpanFirstLayer + TankState.TopLayer->GetIndex() - 1;
    plan.gainActive = false;
    plan.gainSource = -1;
    plan.gain0 = plan.gainSlope = plan.gainX0 = 0.0;
    plan.circle = false;
    auto add = [&](int node) {
        const int slot = plan.count++;
        _PlanSpanNode(slot, node, planned);
        return slot;
    };
    for (int i = 0; i < m_Layout.SupplyCount; ++i)
        add(m_SpanPipeById[m_Layout.SupplyPipes[i]]);
    plan.collectorAt = add(0);
    for (int i = 0; i < m_Layout.ReturnCount; ++i)
        add(m_SpanPipeById[m_Layout.ReturnPipes[i]]);
    plan.topAt = plan.count;
    plan.topWeight = TankState.TopLayer->GetWeight();
    for (const Layer* layer = TankState.TopLayer; layer; layer = layer->GetNextEqu())
        plan.bottomAt = add(m_SpanFirstLayer + layer->GetIndex() - 1);
    for (int i = 0; i < m_Layout.LoadCount; ++i)
        add(m_SpanPipeById[m_Layout.LoadPipes[i]]);
}

void SolarSimulationSystemControl1::_SpanTrialOpen(double dt, SpanResult& r) const
{
    // No node depends on the water leaving the tank bottom before it is
    // solved: each node is solved once, from its upstream nodes' means.
    const SpanPlan& plan = _SpanPlanNow();
    for (int n = 0; n < plan.count; ++n) {
        const SpanPlanNode& p = plan.nodes[n];
        const int i = p.node;
        double b = p.bConst;
        double k = p.kConst;
        for (int c = 0; c < p.couplingCount; ++c) {
            b += p.couplingCoef[c] * r.mean[p.couplingSource[c]];
            k += p.couplingCoef[c];
        }
        if (p.passThrough) {
            r.mean[i] = r.end[i] = b;
            r.r0[i] = r.k[i] = 0.0;
            continue;
        }
        if (p.stagnant) {
            r.mean[i] = plan.stagnation.Mean(dt);
            r.end[i] = plan.stagnation.At(dt);
            r.r0[i] = r.k[i] = 0.0;
            continue;
        }
        if (p.rateSource >= 0)
            b += p.rateCoef * r.mean[p.rateSource];
        const double r0 = b - k * p.T0; // K/s at the start
        double phi1 = 1.0;
        double phi2 = 0.5;
        SpanFactors(k * dt, phi1, phi2);
        r.end[i] = p.T0 + r0 * dt * phi1;
        r.mean[i] = p.T0 + r0 * dt * phi2;
        r.r0[i] = r0;
        r.k[i] = k;
    }
}

void SolarSimulationSystemControl1::_SpanTrial(double dt, SpanResult& r) const
{
    const SpanPlan& plan = _SpanPlanNow();
    if (!plan.circle) {
        _SpanTrialOpen(dt, r);
        _SpanGain(dt, r);
        return;
    }
    // Only the planned nodes' entries are written and read.
    struct Affine
    {
        double u;
        double v;
    };
    Affine mean[MaxSpanNodes];
    Affine end[MaxSpanNodes];
    Affine rate0[MaxSpanNodes];
    const Affine unknown{0.0, 1.0};
    for (int n = 0; n < plan.count; ++n) {
        const SpanPlanNode& p = plan.nodes[n];
        Affine b{p.bConst, 0.0};
        double k = p.kConst;
        for (int c = 0; c < p.couplingCount; ++c) {
            const Affine& s = p.couplingSource[c] >= 0 ? mean[p.couplingSource[c]] : unknown;
            b.u += p.couplingCoef[c] * s.u;
            b.v += p.couplingCoef[c] * s.v;
            k += p.couplingCoef[c];
        }
        if (p.passThrough) {
            mean[p.node] = end[p.node] = b;
            rate0[p.node] = Affine{0.0, 0.0};
            r.k[p.node] = 0.0;
            continue;
        }
        if (p.stagnant) {
            mean[p.node] = Affine{plan.stagnation.Mean(dt), 0.0};
            end[p.node] = Affine{plan.stagnation.At(dt), 0.0};
            rate0[p.node] = Affine{0.0, 0.0};
            r.k[p.node] = 0.0;
            continue;
        }
        if (p.rateSource >= 0) {
            b.u += p.rateCoef * mean[p.rateSource].u;
            b.v += p.rateCoef * mean[p.rateSource].v;
        }
        const Affine r0{b.u - k * p.T0, b.v}; // K/s at the start
        double phi1 = 1.0;
        double phi2 = 0.5;
        SpanFactors(k * dt, phi1, phi2);
        end[p.node] = Affine{p.T0 + r0.u * dt * phi1, r0.v * dt * phi1};
        mean[p.node] = Affine{p.T0 + r0.u * dt * phi2, r0.v * dt * phi2};
        rate0[p.node] = r0;
        r.k[p.node] = k;
    }

    // The mean temperature of the water leaving the tank bottom closes the
    // collector loop's circle: S = u + v S.
    const Affine& bottom = mean[plan.bottom];
    const double S = std::fabs(1.0 - bottom.v) > 1.0e-12 ? bottom.u / (1.0 - bottom.v) : bottom.u;
    for (int n = 0; n < plan.count; ++n) {
        const int i = plan.nodes[n].node;
        r.mean[i] = mean[i].u + mean[i].v * S;
        r.end[i] = end[i].u + end[i].v * S;
        r.r0[i] = rate0[i].u + rate0[i].v * S;
    }
    _SpanGain(dt, r);
}

void SolarSimulationSystemControl1::_SpanGain(double dt, SpanResult& r) const
{
    const SpanPlan& plan = _SpanPlanNow();
    double gain = 0.0; // K/s
    if (plan.stagnation.on) {
        // The gain is the collector's only term.
        r.gain = r.end[0] - plan.nodes[plan.collectorAt].T0;
        return;
    }
    if (plan.gainActive) {
        const double x = plan.gainSource >= 0 ? r.mean[plan.gainSource] : r.mean[0];
        gain = plan.gain0 + plan.gainSlope * (x - plan.gainX0);
    }
    r.gain = gain * dt;
}

SolarSimulationSystemControl1::SpanHold SolarSimulationSystemControl1::_SpanHoldsLevel(int step) const
{
    const double loadFlow = m_pClock->GetLoadFlow();
    if (!m_Layout.MakeUpIntoTank || !LoadOn || !(MakeUpFlow > loadFlow))
        return SpanHold::None;
    const double Tm = _MakeUpControlTemp(*TempCollector, *TempTankBottom);
    const double perKg = 1.0 / m_pClock->GetWaterP() * TankState.InvAreaBottom; // m/kg
    // At the maximum the valve reopens whenever the level drops below it,
    // while the water is warm enough to let more in; the level where it
    // closes is the maximum or a sub-step of make-up below the rim.
    if (Tm > Param.M1TurnOn) {
        const EquationParamTank* tp = TankState.Tank->GetTankParm();
        const double perStep = MakeUpFlow * step * perKg; // m
        const double closeAt = std::min(Param.WaterLevelMax, tp->GetHeight() - perStep);
        if (TankState.Level > closeAt - perStep && TankState.Level <= closeAt + perStep)
            return SpanHold::AtMax;
    }
    // At the running minimum the valve opens for its minimum time and then
    // shuts again, while the water is too cold to keep it open.
    if (Tm < Param.M1TurnOff) {
        const double perPulse = MakeUpFlow * (std::max(Param.TimeDelayM1, 0) + step) * perKg; // m
        if (std::fabs(TankState.Level - Param.WaterLevelMinRun) <= perPulse)
            return SpanHold::AtMinRun;
    }
    return SpanHold::None;
}

bool SolarSimulationSystemControl1::_SpanSwitchesAt(int t, int dt, const SpanResult& r) const
{
    const SpanPlan& plan = _SpanPlanNow();
    const SpanCourse c = _SpanCourseOf(r);
    const double Tc = t == dt ? r.end[0] : c.At(0, t);
    const double Tb = t == dt ? r.end[plan.bottom] : c.At(1, t);
    // The level moves only while water comes in or goes out, and not while
    // the make-up holds it.
    TankLevelFlags flags;
    if ((MakeUpOn || LoadOn) && m_SpanHold == SpanHold::None) {
        const double massOut = LoadOn ? t * m_pClock->GetLoadFlow() : 0.0;
        const double massIn = MakeUpOn ? LevelMassIn(TankState, t * _MakeUpMassFlow(), massOut) : 0.0;
        const double level = TankState.Level + (massIn - massOut) / m_pClock->GetWaterP() * TankState.InvAreaBottom;
        flags = LevelFlagsAt(TankState, level, m_Flows, Param.WaterLevelMinRun, Param.WaterLevelProtected,
                             Param.WaterLevelMax);
    } else {
        flags.AboveMax = TankState.AboveMax;
        flags.AboveMinRun = TankState.AboveMinRun;
        flags.AboveProtected = TankState.AboveProtected;
    }

    SwitchInputs in;
    in.Tc = Tc;
    in.Tb = Tb;
    in.AboveMax = flags.AboveMax;
    in.AboveMinRun = flags.AboveMinRun;
    in.AboveProtected = flags.AboveProtected;
    Switches now = _CurrentSwitches();
    if (now.MakeUp)
        now.MakeUpDelay -= t;
    Switches next = _NextSwitches(now, in);
    if (m_SpanHold != SpanHold::None) {
        // Holding the level ends when the water's temperature would let the
        // valve do otherwise.
        const double Tm = _MakeUpControlTemp(Tc, Tb);
        if (m_SpanHold == SpanHold::AtMax ? !(Tm > Param.M1TurnOn) : !(Tm < Param.M1TurnOff))
            return true;
        next.MakeUp = now.MakeUp;
    }
    if (next.CollectorPump != now.CollectorPump || next.Load != now.Load || next.MakeUp != now.MakeUp
        || next.AssistHeat != now.AssistHeat) {
        return true;
    }
    const EquationParamCollect* p = Collector->GetParamEqu();
    return Collector->IsOverHeatStop() ? Tc < p->GetTempOverHeatProtectOpen() : Tc > p->GetTempOverHeatProtectStop();
}

double SolarSimulationSystemControl1::_SpanMargin(SpanRule rule, double Tc, double Tb) const
{
    const EquationParamCollect* p = Collector->GetParamEqu();
    switch (rule) {
    case SpanRule::OverheatStop:
        return Tc - p->GetTempOverHeatProtectStop();
    case SpanRule::OverheatRestart:
        return p->GetTempOverHeatProtectOpen() - Tc;
    case SpanRule::PumpOn:
        return std::min(Tc - Tb - Param.RangeP1On, Param.HighCircleOverHeatOff - Tb);
    case SpanRule::PumpOff:
        return std::max(Param.RangeP1Off - (Tc - Tb), Tb - Param.HighCircleOverHeatOn);
    case SpanRule::HeaterOn:
        return Param.AssistHeatTurnOn - Tb;
    case SpanRule::HeaterOff:
        return Tb - Param.AssistHeatTurnOff;
    case SpanRule::None:
        break;
    }
    return -1.0;
}

double SolarSimulationSystemControl1::SpanCourse::TimeTo(int i, double level) const
{
    if (i == 0 && stagnation.on)
        return stagnation.TimeTo(level);
    // T0 + (r0 / k) (1 - e^(-k t)) = level, or T0 + r0 t without k.
    const double rise = level - T0[i];
    if (rise == 0.0)
        return 0.0;
    if (r0[i] == 0.0 || (rise > 0.0) != (r0[i] > 0.0))
        return HUGE_VAL;
    const double q = rise * k[i] / r0[i];
    if (std::fabs(q) < 1.0e-9)
        return rise / r0[i];
    if (q >= 1.0)
        return HUGE_VAL;
    return -std::log1p(-q) / k[i];
}

double SolarSimulationSystemControl1::_SpanFirstCrossing(const SpanCourse& c, double b, double tolerance) const
{
    const std::array<SpanRule, 3> rules = _SpanRules();
    const double Tc = c.At(0, b);
    const double Tb = c.At(1, b);
    // When the collector is `gap` K warmer than the tank bottom, which the
    // difference crosses before b: a first guess moving one of the two with
    // the other at its mean, then a few rounds of regula falsi (Illinois
    // form) on the difference.
    auto difference = [&](double gap) {
        double a = 0.0;
        double fa = c.T0[0] - c.T0[1] - gap;
        double hi = b;
        double fb = Tc - Tb - gap;
        if ((fa > 0.0) == (fb > 0.0))
            return fa == 0.0 ? 0.0 : HUGE_VAL;
        // Newton's method from a first guess that moves one of the two with
        // the other at its mean, kept inside the bracket.
        double t = std::min(c.TimeTo(0, 0.5 * (c.T0[1] + Tb) + gap), c.TimeTo(1, 0.5 * (c.T0[0] + Tc) - gap));
        if (!(t > a && t < hi))
            t = b * fa / (fa - fb);
        for (int i = 0; i < 4; ++i) {
            double T0 = 0.0;
            double T1 = 0.0;
            double d0 = 0.0;
            double d1 = 0.0;
            c.AtRate(0, t, T0, d0);
            c.AtRate(1, t, T1, d1);
            const double f = T0 - T1 - gap;
            if ((f > 0.0) == (fb > 0.0)) {
                hi = t;
                fb = f;
            } else {
                a = t;
                fa = f;
            }
            const double slope = d0 - d1;
            double next = slope != 0.0 ? t - f / slope : -1.0;
            if (!(next > a && next < hi))
                next = a + (hi - a) * fa / (fa - fb);
            const bool done = std::fabs(next - t) < 0.5 * tolerance;
            t = next;
            if (done || hi - a < tolerance)
                break;
        }
        return t;
    };
    const EquationParamCollect* p = Collector->GetParamEqu();
    double first = b;
    for (SpanRule rule : rules) {
        if (rule == SpanRule::None || !(_SpanMargin(rule, Tc, Tb) > 0.0))
            continue;
        double t = b;
        switch (rule) {
        case SpanRule::OverheatStop:
            t = c.TimeTo(0, p->GetTempOverHeatProtectStop());
            break;
        case SpanRule::OverheatRestart:
            t = c.TimeTo(0, p->GetTempOverHeatProtectOpen());
            break;
        case SpanRule::PumpOn: {
            const double warm =
                c.T0[0] - c.T0[1] > Param.RangeP1On ? 0.0 : difference(Param.RangeP1On);
            const double cool = c.T0[1] < Param.HighCircleOverHeatOff ? 0.0 : c.TimeTo(1, Param.HighCircleOverHeatOff);
            t = std::max(warm, cool);
            break;
        }
        case SpanRule::PumpOff:
            t = std::min(difference(Param.RangeP1Off), c.TimeTo(1, Param.HighCircleOverHeatOn));
            break;
        case SpanRule::HeaterOn:
            t = c.TimeTo(1, Param.AssistHeatTurnOn);
            break;
        case SpanRule::HeaterOff:
            t = c.TimeTo(1, Param.AssistHeatTurnOff);
            break;
        case SpanRule::None:
            break;
        }
        first = std::min(first, t);
    }
    return first;
}

double SolarSimulationSystemControl1::_SpanValveCrossing(const SpanCourse& c, double b, int step) const
{
    // The level moves with the make-up let in and the water drawn; the
    // level flags turn where LevelFlagsAt puts them.
    const double perKg = TankState.InvAreaBottom / m_pClock->GetWaterP(); // m/kg
    const double in = MakeUpOn ? _MakeUpMassFlow() * m_SpanMakeUpShare : 0.0;
    const double out = LoadOn ? m_pClock->GetLoadFlow() : 0.0;
    const double rate = (in - out) * perKg; // m/s
    const double full = TankState.Tank->GetTankParm()->GetHeight() - m_Flows.MakeUpMassFlow * step * perKg;
    auto levelTo = [&](double level, bool rising) {
        if (rising ? !(rate > 0.0) : !(rate < 0.0))
            return HUGE_VAL;
        const double t = (level - TankState.Level) / rate;
        return t > 0.0 ? t : 0.0;
    };
    const double atMax = std::min(Param.WaterLevelMax, full);
    const int tm = m_Layout.MakeUpIntoTank ? 1 : 0; // the course the make-up rules read
    double first = b;
    if (m_SpanHold == SpanHold::None) {
        if (MakeUpOn) {
            // Shut by the maximum at any time, by a cold inflow after the
            // minimum open time.
            first = std::min(first, levelTo(atMax, true));
            const double cold = c.T0[tm] < Param.M1TurnOff ? 0.0 : c.TimeTo(tm, Param.M1TurnOff);
            first = std::min(first, std::max(static_cast<double>(MakeUpDelay), cold));
        } else {
            // Opened at the running minimum, or by warm water below the
            // maximum.
            first = std::min(first, levelTo(std::min(Param.WaterLevelMinRun, full), false));
            if (!TankState.AboveMax)
                first = std::min(first, c.TimeTo(tm, Param.M1TurnOn));
        }
    }
    if (!m_Layout.MakeUpIntoTank)
        first = std::min(first, CollectorPumpOn ? levelTo(atMax, false) : levelTo(atMax, true));
    if (LoadOn)
        first = std::min(first, levelTo(std::min(Param.WaterLevelProtected, full), false));
    return first;
}

int SolarSimulationSystemControl1::_SpanPredict(int dt, int step) const
{
    // The courses of the collector and the tank bottom from their rates at
    // the start, their sources held at what they are now.
    const SpanPlan& plan = _SpanPlanNow();
    SpanCourse c;
    c.stagnation = plan.stagnation;
    const SpanPlanNode* nodes[2] = {&plan.nodes[plan.collectorAt], &plan.nodes[plan.bottomAt]};
    for (int i = 0; i < 2; ++i) {
        const SpanPlanNode& p = *nodes[i];
        double b = p.bConst;
        double k = p.kConst;
        for (int j = 0; j < p.couplingCount; ++j) {
            const int s = p.couplingSource[j] >= 0 ? p.couplingSource[j] : plan.bottom;
            b += p.couplingCoef[j] * m_SpanNodes[s]->GetTcurrent();
            k += p.couplingCoef[j];
        }
        if (p.rateSource >= 0)
            b += p.rateCoef * m_SpanNodes[p.rateSource]->GetTcurrent();
        c.T0[i] = p.T0;
        c.k[i] = k;
        c.r0[i] = p.passThrough ? 0.0 : b - k * p.T0;
    }
    const double first = std::min(_SpanFirstCrossing(c, dt, 0.5 * step), _SpanValveCrossing(c, dt, step));
    const int t = static_cast<int>(std::ceil(first / step - 1.0e-9)) * step;
    return std::clamp(t, step, dt);
}

std::array<SolarSimulationSystemControl1::SpanRule, 3> SolarSimulationSystemControl1::_SpanRules() const
{
    const bool permitted = m_pClock->IsAssistHeatPermitted() && m_pClock->IsLoadFlow();
    std::array<SpanRule, 3> rules{SpanRule::None, SpanRule::None, SpanRule::None};
    rules[0] = Collector->IsOverHeatStop() ? SpanRule::OverheatRestart : SpanRule::OverheatStop;
    // Control type 1's pump also follows the level; that rule is left to the
    // check.
    if (m_Layout.MakeUpIntoTank || TankState.AboveMax)
        rules[1] = CollectorPumpOn ? SpanRule::PumpOff : SpanRule::PumpOn;
    if (AssistHeatOn)
        rules[2] = SpanRule::HeaterOff;
    else if (permitted)
        rules[2] = SpanRule::HeaterOn;
    return rules;
}

SolarSimulationSystemControl1::SpanCourse SolarSimulationSystemControl1::_SpanCourseOf(const SpanResult& r) const
{
    const SpanPlan& plan = _SpanPlanNow();
    SpanCourse c;
    c.stagnation = plan.stagnation;
    c.T0[0] = *TempCollector;
    c.T0[1] = *TempTankBottom;
    c.r0[0] = r.r0[0];
    c.r0[1] = r.r0[plan.bottom];
    c.k[0] = r.k[0];
    c.k[1] = r.k[plan.bottom];
    return c;
}

int SolarSimulationSystemControl1::_SpanSwitchTime(int dt, const SpanResult& r, int step) const
{
    if (!_SpanSwitchesAt(dt, dt, r))
        return 0;
    // The first sub-step boundary at which a switch changes: the span ends
    // there and the switch acts at the next span's start.
    if (!_SpanSwitchesAt(dt - step, dt, r))
        return 0;
    int lo = 0;             // sub-steps known not to switch
    int hi = dt / step - 1; // sub-steps known to switch
    // A first guess where a temperature rule switches, from the nodes' own
    // courses over the span.
    const SpanCourse c = _SpanCourseOf(r);
    const double first =
        std::min(_SpanFirstCrossing(c, hi * step, 0.5 * step), _SpanValveCrossing(c, hi * step, step));
    const int guess = std::clamp(static_cast<int>(std::ceil(first / step - 1.0e-9)), 1, hi);
    if (guess < hi) {
        if (_SpanSwitchesAt(guess * step, dt, r))
            hi = guess;
        else
            lo = guess;
        const int next = lo == guess ? guess + 1 : guess - 1;
        if (hi - lo > 1 && next > lo && next < hi) {
            if (_SpanSwitchesAt(next * step, dt, r))
                hi = next;
            else
                lo = next;
        }
    }
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        if (_SpanSwitchesAt(mid * step, dt, r))
            hi = mid;
        else
            lo = mid;
    }
    return hi * step;
}

void SolarSimulationSystemControl1::_BookSpan(int dt, const SpanResult& r)
{
    const SpanPlan& plan = _SpanPlanNow();
    const double c = m_pClock->GetWaterC();
    const double ambient = m_pClock->GetTempEnvironment();
    const double tap = m_pClock->GetTempWaterTap();

    // Collector.
    const EquationParamCollect* cp = Collector->GetParamEqu();
    SolarSimulationResultCollect* collector = Collector->GetResultHour();
    collector->HourRecordSpan(r.mean[0], *TempCollector, r.end[0], dt);
    const double q = Collector->GetFormula(0)->Active ? Collector->GetHeatCapacity() * r.gain : 0.0; // J
    collector->Heat += q;
    collector->HeatCollectAbsorb += q;
    if (Collector->GetFormula(2)->Active)
        collector->HeatLossCollect += cp->GetU() * cp->GetArea() * (r.mean[0] - ambient) * dt;
    collector->HourRecordEffi(cp->GetEffic(), dt);
    if (Collector->IsOverHeatStop())
        collector->OverHeatStopTime += dt;

    // Pipes.
    for (int i = 0; i < m_PipeCount; ++i) {
        const int n = 1 + i;
        const EquationParamPipe* pp = m_Pipes[i]->GetParamEqu();
        SolarSimulationResult* record = m_Pipes[i]->GetResultHour();
        record->HourRecordSpan(r.mean[n], m_Pipes[i]->GetTcurrent(), r.end[n], dt);
        record->Heat += pp->GetPipeLossU() * pp->GetSurfaceArea() * (r.mean[n] - ambient) * dt;
    }

    // Tank layers.
    SolarSimulationEquationTank* tank = TankState.Tank;
    const EquationParamTank* tp = tank->GetTankParm();
    SolarSimulationResultWaterTank* tankRecord = tank->GetCurrentHourRst();
    for (Layer* layer = TankState.TopLayer; layer; layer = layer->GetNextEqu()) {
        const int n = m_SpanFirstLayer + layer->GetIndex() - 1;
        SolarSimulationResultWaterLayer* record = layer->GetResultHour();
        record->RecordValidSpan(r.mean[n], layer->GetTcurrent(), r.end[n], dt);
        const double loss = tp->GetTankLossRate() * tp->WaterC * layer->GetWeight() * (r.mean[n] - ambient) * dt; // J
        record->Heat += loss;
        tankRecord->Heat += loss;
    }
    tankRecord->RecordTankHeight(TankState.Level);

    // The flows between the loops, the tank and the users.
    SolarSimulationResultTotal* total = m_pCurrentTotal;
    if (_CollectLoopFlows()) {
        const double from = CollectorPumpOn ? r.mean[plan.bottom] : tap;
        const int lastReturn = m_SpanPipeById[m_Layout.ReturnPipes[m_Layout.ReturnCount - 1]];
        const double gain = m_pClock->GetCollectFlow() * c * dt * (r.mean[lastReturn] - from); // J
        tankRecord->HeatTankGain += gain;
        total->HeatTankGain += gain;
    }
    const double makeUpFlow = _MakeUpMassFlow() * m_SpanMakeUpShare; // kg/s
    if (MakeUpOn)
        tankRecord->HeatLossCircle += dt * makeUpFlow * c * (r.mean[plan.bottom] - tap);
    const double loadFlow = m_pClock->GetLoadFlow();
    if (LoadOn)
        tankRecord->HeatLossCircle += dt * loadFlow * c * (tap - r.mean[plan.top]);
    if (AssistHeatOn)
        total->HeatAssist += dt * m_pClock->GetAssistHeatPower();
    if (LoadOn && m_pClock->IsLoadFlow()) {
        const double supply = r.mean[m_SpanPipeById[m_Layout.LoadPipes[m_Layout.LoadCount - 1]]];
        total->HeatLoadSatisfyEnergy += dt * loadFlow * c * (supply - tap);
        if (supply - m_pClock->GetTempUser() > -5.0)
            total->HeatLoadSatisfyTemperature += dt * loadFlow * c * (m_pClock->GetTempUser() - tap);
    }
    if (AssistHeatOn)
        m_pHourAssistHeat->RunTime += dt;
    if (MakeUpOn) {
        m_SpanPenstockSeconds += dt * m_SpanMakeUpShare;
        const int whole = static_cast<int>(m_SpanPenstockSeconds + 1.0e-9);
        m_pHourPenstock->RunTime += whole;
        m_SpanPenstockSeconds -= whole;
    }
    if (CollectorPumpOn)
        m_pHourPumpCollect->RunTime += dt;
    if (LoadOn)
        m_pHourPumpLoad->RunTime += dt;
}

void SolarSimulationSystemControl1::_CommitSpan(int dt, const SpanResult& r)
{
    if (m_Booking)
        _BookSpan(dt, r);

    // The new temperatures, then the level: the water the make-up adds is
    // what left the bottom over the span, and the water drawn leaves the
    // top layer as the layer below took it in, at the top's mean.
    const SpanPlan& plan = _SpanPlanNow();
    const double loadFlow = m_pClock->GetLoadFlow();
    const double makeUpFlow = _MakeUpMassFlow() * m_SpanMakeUpShare; // kg/s
    const double bottomMean = r.mean[plan.bottom];
    for (int n = 0; n < plan.count; ++n)
        m_SpanNodes[plan.nodes[n].node]->SetStartTemp(r.end[plan.nodes[n].node]);
    if (LoadOn) {
        const double drawn = dt * loadFlow; // kg
        const double left = TankState.TopWeight - drawn;
        if (left > 0.0)
            TankState.TopLayer->SetStartTemp((TankState.TopWeight * r.end[plan.top] - drawn * r.mean[plan.top]) / left);
    }
    if (MakeUpOn)
        MakeUpDelay -= dt;
    if (MakeUpOn || LoadOn) {
        const double massIn = MakeUpOn ? dt * makeUpFlow : 0.0; // kg
        const double massOut = LoadOn ? dt * loadFlow : 0.0;    // kg
        UpdateLevel(TankState, massIn, massOut, m_Flows, LoadOn, MakeUpOn, Param.WaterLevelMinRun,
                    Param.WaterLevelProtected, Param.WaterLevelMax, &bottomMean);
    }
}

void SolarSimulationSystemControl1::RunHour(int step)
{
    if (m_Stepping == Stepping::Plain) {
        SolarSimulationSystemControl::RunHour(step);
        return;
    }
    for (int i = 0; i < m_SpanNodeCount; ++i)
        m_SpanNodes[i]->UpdatePreTemperature();
    const int hourStart = (m_pClock->GetIndexHour() - 1) * 3600; // s of the year
    SpanResult r;
    for (int t = 0; t < 3600;) {
        // A span starts as a sub-step does: the switches, then the terms.
        m_pClock->SetCurTimeSecond(hourStart + t, step);
        UpdateSwitchStates();
        const SpanHold hold = _SpanHoldsLevel(step);
        if (hold != SpanHold::None || m_SpanHold != SpanHold::None) {
            // Holding, the valve lets in what is drawn; when the holding
            // ends the valve is shut with its last opening.
            MakeUpOn = hold != SpanHold::None;
            MakeUpDelay = 0;
        }
        m_SpanHold = hold;
        m_SpanMakeUpShare = hold != SpanHold::None ? m_pClock->GetLoadFlow() / MakeUpFlow : 1.0;
        ApplySwitchStates();
        Collector->PrepareStep();
        _PlanSpan();
        int dt = std::min(_CollectLoopFlows() ? kSpanFlowing : kSpanQuiet, 3600 - t);
        dt = _SpanPredict(dt, step);
        for (;;) {
            _SpanTrial(dt, r);
            const int shorter = dt > step ? _SpanSwitchTime(dt, r, step) : 0;
            if (!shorter)
                break;
            dt = shorter;
        }
        _CommitSpan(dt, r);
        t += dt;
    }
}
