// A complete parameter file for four land-cover classes (class 3 the water
// class) and two river classes, with every section and sound values: the
// parameter reader's own test and the hardening tests' working directory
// both use it.
#pragma once

namespace kv::testing {

// Holds a whole parameter file as one raw string, laid out as sections that each open with a
// ":Name" line and close with the matching ":EndName" line. Global and global-limit entries carry
// one value each. Routing rows carry one column per river class, two here, and hydrological, snow,
// interception, evaporation and hydrological-limit rows carry one column per land-cover class,
// four here, with the third column holding -1.0 for ak, akfs and the ak limits. Some keys end with
// a comma before their values. The optimization switches are set to numa 0 and ddsflg 1.
inline const char* const kBasinPar = R"(# Bow basin test parameters
# calibrated for the test run
:GlobalParameters
:iopt 0
:itype 0
:a1, -999.0
:a2, 0.5
:a3, 0.1
:a4, 10.0
:a5, 0.985
:a6, 900.0
:a7, 0.7
:a8, 0.1
:a9, 1.0
:a10 1.0
:a11 0.02
:a12 0.001
:fmadjust 0.0
:rlapse 0.00005
:tlapse 0.0065
:elvref 1200.0
:rainsnowtemp 0.5
:radiusinflce 40.0
:smoothdist 10.0
:flgevp2 1.0
:tempa3 1.0
:EndGlobalParameters
:RoutingParameters
:RiverClasses 2
:RiverClassName   lowland  mountain
:flz       1.0E-05  2.0E-05
:pwr       2.0      2.5
:r1n       0.05     0.06
:r2n       0.04     0.05
:aa2       1.1      1.2
:theta     0.1      0.1
:widep     20.0     30.0
:kcond     0.1      0.1
:EndRoutingParameters
:HydrologicalParameters
:LandCoverClasses 4
:ClassName  forest  crop  water  impervious
:ak,        3.6     36.0  -1.0   0.36
:akfs       36.0    36.0  -1.0   3.6
:fpet       1.0     1.0   1.0    1.0
:ftall      0.8     0.7   1.0    0.5
:ffcap      0.1     0.1   0.1    0.1
:spore      0.3     0.3   0.3    0.3
:ak2,       0.5     0.5   0.5    0.5
:ak2fs      0.5     0.5   0.5    0.5
:EndHydrologicalParameters
:SnowParameters
:fm,        0.1     0.2   0.0    0.1
:base       -1.0    0.0   0.0    1.5
:sublim_factor 0.1  0.1   0.0    0.1
:sdcd       100.0   80.0  1.0    50.0
:EndSnowParameters
:InterceptionCapacity
:IntCap_Jan 1.0 0.5 0.0 0.1
:IntCap_Jul 2.0 1.5 0.0 0.1
:EndInterceptionCapacity
:MonthlyEvap
:Montly_ET_Jul 4.0 3.0 5.0 1.0
:EndMonthlyEvap
:OptimizationSwitches
:numa 0
:ddsflg 1
:EndOptimizationSwitches
:APILimits
:a5dlt 0.1
:a5low 0.9
:a5hgh 0.99
:EndAPILimits
:HydrologicalParLimits
:akdlt 1.0 0.0 -1.0 0.0
:aklow 0.36 3.6 -1.0 0.036
:akhgh 36.0 360.0 -1.0 3.6
:EndHydrologicalParLimits
:GlobalSnowParLimits
:gladjustdlt 0.1
:EndGlobalSnowParLimits
:SnowParLimits
:fmdlt 0.1 0.1 0.0 0.1
:sdcddhgh 200 200 200 200
:EndSnowParLimits
:RoutingParLimits
:flzdlt 0.1 0.0
:flzlow 1.0E-06 1.0E-06
:flzhgh 1.0E-04 1.0E-04
:EndRoutingParLimits
:GlobalParLimits
:rlapsedlt 0.1
:rlapselow 0.0
:rlapsehgh 0.0001
:EndGlobalParLimits
)";

}  // namespace kv::testing
