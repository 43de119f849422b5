// The controller's display texts for revision 0.09, one per slot, in the
// controller's numbering. The comment after each text is its slot number.
#include "catalog/DisplayLiterals.h"

#include <array>

namespace rt::catalog {
namespace {

// Fixed-size constexpr table in an unnamed namespace, so code outside this file reaches it only
// through defaultLiteral. The element count comes from kLiteralSlotCount rather than from the
// list. Listing more texts than that is a compile error. Listing fewer leaves the trailing slots
// value-initialized to empty views. The views point at string literals with static storage, so
// views handed out never dangle. Position is the slot number, and the trailing numbers are plain
// comments the compiler never checks: inserting or deleting a line mid-table shifts every later
// slot. Repeated texts such as "NA", "Yes" and "No" are separate slots and cannot be merged.
constexpr std::array<std::string_view, kLiteralSlotCount> kDefaultLiterals = {
    "rackPilot.net", // 0
    "rackPilot", // 1
    "Quorra.net Ready", // 2
    "Press SET key", // 3
    "Printing", // 4
    "Please Card In", // 5
    "Invalid Card", // 6
    "Card-In Required", // 7
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ", // 8
    "Please Wait", // 9
    "Printing In Progress", // 10
    "Not Authorized", // 11
    "Press ENTER when done", // 12
    "Insert Ticket", // 13
    "Remove Ticket", // 14
    "No Recipes Available", // 15
    "Press PRINT for help.", // 16
    "Press UP or DOWN arrows to select recipe. Press ENTER when done.", // 17
    "Press 2 (up) or 9 (down) to select recipe. Press ENTER when done.", // 18
    "Enter Preset Amount", // 19
    "Entered value exceeds maximum allowed preset.", // 20
    "Entered value is less than the minimum allowed preset.", // 21
    "Press START when ready", // 22
    "Local Start Not Allowed", // 23
    "Enter Batch Flow Rate", // 24
    "Batch Size", // 25
    "Flow rate can't be less than programmed min flow rate.", // 26
    "Enter Preset", // 27
    "Press START", // 28
    "Maximum Alarms Allowed", // 29
    "Maximum Batches Allowed", // 30
    "Press PRINT to end load.", // 31
    "Press PRINT", // 32
    "Valve Opening In", // 33
    "Restart In", // 34
    "Release remote stop", // 35
    "Batch #", // 36
    "remaining", // 37
    "delivered", // 38
    "Downcounter", // 39
    "Batch Complete", // 40
    "Batch In Progress", // 41
    "Batch Stopped", // 42
    "Pump Off", // 43
    "Pump Delayed Off", // 44
    "Pump On", // 45
    "Closing", // 46
    "Opening", // 47
    "Done", // 48
    "Stopped", // 49
    "Ready", // 50
    "Main Menu", // 51
    "Dynamic Displays", // 52
    "Print Menu", // 53
    "Program Mode Menu", // 54
    "Diagnostics Menu", // 55
    "Enter # of transactions back.", // 56
    "Enter 1 for most recent.", // 57
    "Transaction does not exist.", // 58
    "Transaction Report", // 59
    "Prove Report", // 60
    "Printer is in use", // 61
    "cc", // 62
    "Sec", // 63
    "Min", // 64
    "Next", // 65
    "%", // 66
    "Hrs", // 67
    "Hr", // 68
    "MFac", // 69
    "Enter Passcode", // 70
    "Access Denied", // 71
    "CLEAR=re-enter", // 72
    "Prog Mode is in use through a comm port.", // 73
    "Abort comm interface?", // 74
    "Select Security Level", // 75
    "Level 1", // 76
    "Level 2", // 77
    "Level 3", // 78
    "Configuration Dir", // 79
    "Gen Purpose Dir", // 80
    "Flow Control Dir", // 81
    "Vol Accuracy Dir", // 82
    "Temp/Dens Dir", // 83
    "Pressure Dir", // 84
    "Alarm Dir", // 85
    "Communications Dir", // 86
    "Additive Inj Dir", // 87
    "Recipe Dir", // 88
    "Diagnostics", // 89
    "Exit Without Saving", // 90
    "Pulse Outputs", // 91
    "Digital Inputs", // 92
    "Digital Outputs", // 93
    "Analog Inputs", // 94
    "101 Out Enable", // 95
    "102 Pulses/Amt", // 96
    "103 Pulse Units", // 97
    "104 Max Freq", // 98
    "Enter output pulses per unit of volume or mass", // 99
    "Enter frequency that output should be limited to (0 - 3500 Hz).", // 100
    "No", // 101
    "Yes", // 102
    "Enable pulse output, CN4:7(+),8(-)", // 103
    "IV", // 104
    "GV", // 105
    "GST", // 106
    "GSV", // 107
    "MASS", // 108
    "Select volume type for pulse output to be based on.", // 109
    "In 1", // 110
    "In 2", // 111
    "In 3", // 112
    "201 1 DC", // 113
    "202 2 DC", // 114
    "203 3 DC", // 115
    "CN4 1(+),2(-)", // 116
    "CN4 3(+),4(-)", // 117
    "CN4 5(+),6(-)", // 118
    "Out 1", // 119
    "Out 2", // 120
    "Out 3", // 121
    "Out 4", // 122
    "Out 5", // 123
    "Out 6", // 124
    "301 1 DC", // 125
    "302 2 DC", // 126
    "303 3 AC", // 127
    "304 4 AC", // 128
    "305 5 AC", // 129
    "306 6 AC", // 130
    "CN5 11,12", // 131
    "CN5 13,14", // 132
    "CN7 6,1", // 133
    "CN7 5,1", // 134
    "CN7 4,1", // 135
    "CN7 3,1", // 136
    "NA", // 137
    "Security", // 138
    "Permissive 1", // 139
    "Permissive 2", // 140
    "1st/2nd Hi Flow", // 141
    "Remote Start", // 142
    "Remote Stop", // 143
    "Transaction Reset", // 144
    "Gen Purpose In", // 145
    "Print Tray Switch", // 146
    "Piston Inj 1 Fdbk", // 147
    "Piston Inj 2 Fdbk", // 148
    "Piston Inj 3 Fdbk", // 149
    "Piston Inj 4 Fdbk", // 150
    "Recipe Sel 1", // 151
    "Recipe Sel 2", // 152
    "Recipe Sel 3", // 153
    "NA", // 154
    "Pump", // 155
    "Upstream Solenoid", // 156
    "Dwnstream Solenoid", // 157
    "Alarm Relay 1", // 158
    "Alarm Relay 2", // 159
    "Gen Purpose Out", // 160
    "Stop Relay", // 161
    "Piston Inj 1", // 162
    "Piston Inj 2", // 163
    "Piston Inj 3", // 164
    "Piston Inj 4", // 165
    "Metered Inj 1", // 166
    "Additive Pump 1", // 167
    "Additive Pump 2", // 168
    "Additive Pump 3", // 169
    "Additive Pump 4", // 170
    "Analog #1 (RTD)", // 171
    "Analog #2 (4-20ma)", // 172
    "401 Ana #1 Func", // 173
    "402 RTD Offset", // 174
    "Select function for this analog input.", // 175
    "Offset zeroes out RTD probe error.", // 176
    "CN3:1(RTD+),2(SIG+),3(SIG-),4(RTD-)", // 177
    "411 Ana #2 Func", // 178
    "412 Low Value", // 179
    "413 High Value", // 180
    "Enter Value @ 4ma", // 181
    "Enter Value @ 20ma", // 182
    "CN9:1(4-20 In),2(4-20 Out)", // 183
    "NA", // 184
    "Temp In", // 185
    "Density", // 186
    "Pressure", // 187
    "Date and Time", // 188
    "Units", // 189
    "Display", // 190
    "Timeouts", // 191
    "Control", // 192
    "Permissives", // 193
    "Security", // 194
    "101 Date", // 195
    "102 Time", // 196
    "Hours", // 197
    "Min", // 198
    "Time Type", // 199
    "Accept New Time", // 200
    "MIL", // 201
    "AM", // 202
    "PM", // 203
    "Month", // 204
    "Day", // 205
    "Year", // 206
    "Accept New Date", // 207
    "111 Flow Time", // 208
    "112 Flow Descript", // 209
    "113 Volume Units", // 210
    "114 Volume Descrip", // 211
    "115 Mass Units", // 212
    "116 Mass Descrip", // 213
    "Enter the time base for flow rate calculation and display", // 214
    "Enter a three character entry to be displayed while flow rate is displayed", // 215
    "Select volume units.  These are used to select proper conversion factors for calculations", // 216
    "Select mass units.  These are used to select proper conversion factors for calculations", // 217
    "Enter an alphanumeric volume descriptor to be used on displays and reports", // 218
    "Enter an alphanumeric mass descriptor to be used on displays and reports", // 219
    "per min", // 220
    "per hour", // 221
    "Gal", // 222
    "BBL", // 223
    "Dek", // 224
    "Lit", // 225
    "M3", // 226
    "Lbs", // 227
    "Kg", // 228
    "US Ton", // 229
    "Metric Ton", // 230
    "Long Ton", // 231
    "Lbs", // 232
    "Kg", // 233
    "UT", // 234
    "MT", // 235
    "LT", // 236
    "121 Position ID", // 237
    "122 Ready Msg", // 238
    "123 Run Screen", // 239
    "124 Resolution", // 240
    "125 Dec/Comma Select", // 241
    "126 Literals", // 242
    "Enter a 21-character entry for this delivery position", // 243
    "Enter a 21-character message for the Ready Screen.", // 244
    "Select delivery screen option (default display, default with no downcount or small font downcount, user configurable display)", // 245
    "Select resolution of volume to be displayed", // 246
    "Default", // 247
    "No DwnCnt", // 248
    "SmallDwn", // 249
    "Config", // 250
    "Whole", // 251
    "10th", // 252
    "100th", // 253
    ".", // 254
    ",", // 255
    "Select delimiter between whole and fractional numbers", // 256
    "Default", // 257
    "Trans", // 258
    "Select factory-programmed default literals or literals translated via rigTender", // 259
    "131 Dynamic Display", // 260
    "132 Auto Reset Time", // 261
    "Time in secs before exiting displays. Zero disables displays and 99 allows them to remain indefinitely.", // 262
    "Enter time in minutes with no activity before rackPilot resets to Ready Mode. Zero disables this feature.", // 263
    "141 Batches/Tran", // 264
    "142 Recipes/Tran", // 265
    "143 Start Key Disable", // 266
    "144 TransTerm", // 267
    "145 Auto Start", // 268
    "Enter the maximum number of batches allowed per transaction", // 269
    "Select single or multiple recipes per transaction", // 270
    "If Start key is disabled, and no comm control is defined, transactions cannot be started.", // 271
    "Select how a transaction will be terminated", // 272
    "Select if it is desired for a transaction to be automatically started and ended based upon the recipe select digital inputs.", // 273
    "Single", // 274
    "Multiple", // 275
    "Disabled", // 276
    "Enabled", // 277
    "Print Key", // 278
    "Comm Only", // 279
    "TranReset In", // 280
    "Printer Tray", // 281
    "151 #1 Sense", // 282
    "152 #1 Msg", // 283
    "153 #1 Restart", // 284
    "154 #2 Sense", // 285
    "155 #2 Msg", // 286
    "156 #2 Restart", // 287
    "NA", // 288
    "Tran Start", // 289
    "Continuous", // 290
    "Start Key", // 291
    "Batch Strt", // 292
    "Select when permissive is to be required for loading", // 293
    "Enter message to be displayed in absence of permissive", // 294
    "Manual", // 295
    "Auto", // 296
    "Select whether batch will restart automatically or START key will be required after permissive is restored", // 297
    "161 Lev1 Access Code", // 298
    "162 Lev2 Access Code", // 299
    "163 Lev3 Access Code", // 300
    "164 Sec In Level", // 301
    "165 Diagnost Sec Lev", // 302
    "Set Parameter Lev", // 303
    "Enter access code for this security level. Level 3 is the highest level.", // 304
    "Enter security level (1-3) to be associated with the security digital input", // 305
    "Enter security level (1-3) required to enter Diagnostics Directory", // 306
    "Select security level to assign to ALL parameters", // 307
    "201 Valve Type", // 308
    "Flow Profile", // 309
    "Alarm Limits", // 310
    "Delays/Timers", // 311
    "Select the type of valve used", // 312
    "Digital", // 313
    "2-Stage", // 314
    "202 LoFlo St Rate", // 315
    "203 LoFlo St Amt", // 316
    "204 LoFlo St %", // 317
    "205 LoFlo St Cnd", // 318
    "206 Min Flow Rate", // 319
    "207 Hi Flow Rate", // 320
    "208 2nd Hi Flow Rate", // 321
    "209 Flow Tolerance %", // 322
    "210 Flow Tol Rate", // 323
    "211 1st Trip Amt", // 324
    "212 2nd Trip Amt", // 325
    "213 2nd Trip Auto Adj", // 326
    "Enter the flow rate during low flow start operation, mass or vol based on pulse input type", // 327
    "Enter amount for delivery during low flow start, mass or volume based on preset type", // 328
    "Enter percent of preset for delivery during low flow start", // 329
    "Select whether low flow start is desired at batch beginning or at every start", // 330
    "Enter minimum flow rate for flow control valve operation, mass or vol based on pulse input type", // 331
    "Enter the maximum flow rate for digital valve control operation. Zero will not allow valve to open", // 332
    "Enter the 2nd high flow rate for digital valve control operation. Zero will not allow valve to open", // 333
    "Enter desired flow rate tolerance as a percentage of the current flow rate", // 334
    "Enter a desired flow rate tolerance in units per time (GPM, BPH, etc), mass or vol based on pulse input type", // 335
    "Enter preset amount remaining before ramp down begins", // 336
    "Enter the preset amount remaining before valve closure occurs", // 337
    "Enter number of batches to average for auto second trip value adjustment", // 338
    "Always", // 339
    "BatchStrt", // 340
    "221 Excess Hi Flow", // 341
    "222 Low Flow Alarm", // 342
    "223 Overrun Limit", // 343
    "Enter the highest flow rate allowed in percent above the high flow rate without alarming", // 344
    "Enter the minimum flow rate allowed without a low flow alarm, mass or vol based on pulse input type", // 345
    "Enter number of units delivered over preset amount before alarm occurs", // 346
    "231 Valve Delay Open", // 347
    "232 StartStop Delay", // 348
    "233 Pump Delay Off", // 349
    "234 Zero Flow Timer", // 350
    "235 Valve Fault Time", // 351
    "Enter time delay in seconds to open valve after start", // 352
    "Enter time in seconds to delay a start after stop in midload", // 353
    "Enter delay time in seconds to open the pump relay contact after stop", // 354
    "Enter time in seconds zero flow is ignored before valve closure.  Zero disables this feature.", // 355
    "Enter time in seconds to ignore flow when valve has been commanded to close. Zero disables this feature.", // 356
    "Pulse Input", // 357
    "Preset", // 358
    "Prove Control", // 359
    "Meter Factors", // 360
    "Mass Meter", // 361
    "301 K Factor", // 362
    "302 Pulse Type", // 363
    "303 Chan Select", // 364
    "304 Error Count", // 365
    "305 Err Reset", // 366
    "306 Flow Cutoff", // 367
    "307 Pulse Alrm Amt", // 368
    "308 Pulse Samples", // 369
    "309 Pulse Multiplier", // 370
    "Enter the number of pulses required for one unit of registration, mass or vol based on pulse input type", // 371
    "Specify whether meter pulses input to rackPilot represents volume or mass", // 372
    "Select single or dual pulse xmitter. Single or chan A: CN5 1(+),2(-) or 3(+),4(-) for turbine; chan B or mtr inj 6(+),7(-) or 8(+),9(-) for turbine", // 373
    "Enter the number of dual pulse errors allowed before alarm", // 374
    "Select how dual pulse error count is reset", // 375
    "Enter the flow rate at which dual pulse error counts will be counted, mass or vol based on pulse input type", // 376
    "Select whether pulses received after a Pulse Security Alarm are included in vol/mass totals", // 377
    "Enter number of 1/10th second samples over which the pulse input periods are averaged", // 378
    "Select if product mtr pulses are multiplied by one or two", // 379
    "Volume", // 380
    "Mass", // 381
    "Single", // 382
    "Dual", // 383
    "No Reset", // 384
    "Trans End", // 385
    "Power-Up", // 386
    "Trans & Power", // 387
    "Count", // 388
    "Ignore", // 389
    "x1", // 390
    "x2", // 391
    "321 Preset Type", // 392
    "322 Delivery Type", // 393
    "323 Max Preset", // 394
    "324 Min Preset", // 395
    "325 Auto Preset", // 396
    "326 Auto Inc", // 397
    "Select the amount type for the preset display", // 398
    "Select the amount type for the delivery display", // 399
    "Enter maximum preset amount allowed for any batch", // 400
    "Enter minimum preset amount allowed for any batch", // 401
    "Select auto preset: a starting point for batch preset amounts", // 402
    "Enter value to increment the auto preset amount with each press of the SET key", // 403
    "331 Auto Prove", // 404
    "332 Prove Ctrs", // 405
    "Select security level required for auto proving or disable auto proving", // 406
    "Set downcounter to upcounter when proving.", // 407
    "Disabled", // 408
    "No Security", // 409
    "Security In", // 410
    "No Proving", // 411
    "Proving", // 412
    "341 Mtr Factor 1", // 413
    "342 Flow Rate 1", // 414
    "343 Mtr Factor 2", // 415
    "344 Flow Rate 2", // 416
    "345 Mtr Factor 3", // 417
    "346 Flow Rate 3", // 418
    "347 Mtr Factor 4", // 419
    "348 Flow Rate 4", // 420
    "349 Master Mtr Fact", // 421
    "350 Linear Factor Dev", // 422
    "351 MF Var Select", // 423
    "352 MF % Change/Deg", // 424
    "353 MF Var Ref Temp", // 425
    "Meter Factor = (Actual Amt x Current Factor x K Factor)/ Input Pulses", // 426
    "Enter the flow rate corresponding to the meter factor, mass or vol based on pulse input type", // 427
    "Restricts programmed meter factors to + or - 2% of this master factor", // 428
    "Set the max deviation in percent allowed between adjacent meter factors", // 429
    "Enable or disable the use of meter factor variation with temperature", // 430
    "Enter the meter factor variation in % change per degree temperature", // 431
    "Enter reference temperature for the meter factor % change per degree", // 432
    "Disabled", // 433
    "Enabled", // 434
    "361 Type", // 435
    "362 Sequence #", // 436
    "Corvex Setup", // 437
    "NA", // 438
    "Corvex", // 439
    "Helion", // 440
    "363 Coeff Ka", // 441
    "364 Coeff Kb", // 442
    "365 Coeff Kc", // 443
    "366 Density Factor", // 444
    "367 Pulse Mult", // 445
    "368 Low Flow Cutoff", // 446
    "369 Tube Material", // 447
    "370 Sensor Model", // 448
    "X1", // 449
    "X2", // 450
    "X4", // 451
    "X8", // 452
    "X16", // 453
    "X.5", // 454
    "Stainless", // 455
    "Hastelloy", // 456
    "25", // 457
    "50", // 458
    "100", // 459
    "200", // 460
    "Select the type of mass meter, Corvex or Helion", // 461
    "Last 5 digits of the Tessel S/N or the Final Assembly # for Helion", // 462
    "Enter the Ka from the Corvex nameplate", // 463
    "Enter the Kb from the Corvex nameplate", // 464
    "Enter the Kc from the Corvex nameplate", // 465
    "Enter the Density Factor for the Corvex", // 466
    "Enter the multiplier for the flow pulse output 1, 2, 4, 8, 16 or .5", // 467
    "Enter the min. flow to report. 10=1% of full scale flow", // 468
    "Select the tube material (stainless or hastelloy) for this meter", // 469
    "Select the sensor model of the meter", // 470
    "Temperature", // 471
    "Density", // 472
    "401 Temp Units", // 473
    "402 Ref Temp", // 474
    "403 Maint Temp", // 475
    "404 Hi Temp Alarm", // 476
    "405 Lo Temp Alarm", // 477
    "Select temperature units", // 478
    "Used as base for correction of liquid volume", // 479
    "Select maintenance temperature if temperature probe is not installed or to override probe", // 480
    "Enter temperature that will signal an alarm for high temperature", // 481
    "Enter temperature that will signal an alarm for low temperature", // 482
    "NA", // 483
    "F", // 484
    "C", // 485
    "411 Dens Units", // 486
    "412 API Table", // 487
    "413 Ref Density", // 488
    "414 Hi Dens Alarm", // 489
    "415 Lo Dens Alarm", // 490
    "Select density units.  These are used for a live density input and for mass calculation", // 491
    "Select the API Table to be used for temperature compensation", // 492
    "Enter the density at reference temperature or the temperature coefficient (for C tables)", // 493
    "Enter density that will signal an alarm for high product density", // 494
    "Enter density that will signal an alarm for low product density", // 495
    "NA", // 496
    "API", // 497
    "Lb/Ft3", // 498
    "Kg/M3", // 499
    "NA", // 500
    "5A", // 501
    "5B", // 502
    "5D", // 503
    "6", // 504
    "6A", // 505
    "6B", // 506
    "6C", // 507
    "6D", // 508
    "23", // 509
    "23A", // 510
    "23B", // 511
    "23D", // 512
    "23E", // 513
    "24", // 514
    "24A", // 515
    "24B", // 516
    "24D", // 517
    "24E", // 518
    "53", // 519
    "53A", // 520
    "53B", // 521
    "53D", // 522
    "54", // 523
    "54A", // 524
    "54B", // 525
    "54C", // 526
    "54D", // 527
    "BR1A", // 528
    "BR1P", // 529
    "BR2P", // 530
    "59A", // 531
    "59B", // 532
    "59D", // 533
    "60A", // 534
    "60B", // 535
    "60D", // 536
    "412 API", // 537
    "412 Rel Dens", // 538
    "412 Ref Dens", // 539
    "412 %/Deg Temp", // 540
    "General Purpose", // 541
    "Back Pressure", // 542
    "Vapor Pressure", // 543
    "501 Pressure Units", // 544
    "502 Maint Pres", // 545
    "503 Pres Coeff", // 546
    "504 Hi Pres Alarm", // 547
    "505 Lo Pres Alarm", // 548
    "Select units of pressure", // 549
    "Select pressure to use in CPL calculation", // 550
    "Enter compressibility factor used to calculate CPL, where 0.0000xxxxx is the compressibility factor", // 551
    "If pressure exceeds this value an alarm will occur", // 552
    "If pressure drops below this value an alarm will occur", // 553
    "NA", // 554
    "PSI", // 555
    "Bar", // 556
    "Kg/cm2", // 557
    "Kpa", // 558
    "511 BP Flow Timer", // 559
    "512 BP % Reduction", // 560
    "513 Min Flow Rate", // 561
    "514 Flo Recover Time", // 562
    "515 Diff Pressure", // 563
    "516 Flo Recover Pres", // 564
    "Min time in seconds to reach desired flow rate during BP control", // 565
    "In BP control, the flow rate will be reduced to this percentage of the current flow rate. Range is 50% - 90%", // 566
    "Min flow rate allowed during BP control before alarm, mass or vol based on pulse input type", // 567
    "Enter the time interval in minutes to attempt flow recovery", // 568
    "Enter back pressure to be maintained above product vapor pressure", // 569
    "Enter the differential pressure above vapor pressure to attempt flow recovery", // 570
    "521 VP Calc", // 571
    "522 Vapor Pres 1", // 572
    "523 VP Temp 1", // 573
    "524 Vapor Pres 2", // 574
    "525 VP Temp 2", // 575
    "526 Vapor Pres 3", // 576
    "527 VP Temp 3", // 577
    "Choose vapor pressure calculation method", // 578
    "Enter vapor pressure at corresponding product temperature", // 579
    "Enter product temperature at corresponding vapor pressure", // 580
    "Straight Line", // 581
    "GPA TP-15", // 582
    "601 Driver Clearable", // 583
    "602 Pwrfail Alarm", // 584
    "Configure Alarms", // 585
    "Enter the number of alarms clearable not requiring passcode.", // 586
    "Yes", // 587
    "No", // 588
    "Select if an alarm indicating loss of power is desired.", // 589
    "System Alarms", // 590
    "Flow Alarms", // 591
    "Temp/Dens Alarms", // 592
    "Meter Alarms", // 593
    "Injector Alarms", // 594
    "User Alarms", // 595
    "User Alarm Messages", // 596
    "Assign alarm options: allow driver clearing (no passcode); energize alarm output(s).", // 597
    "Enter an alarm message to be displayed when this user alarm occurs.", // 598
    "Default Alarm Configuration", // 599
    "User Alarm Configuration", // 600
    "View Action", // 601
    "Configure Action", // 602
    "Yes", // 603
    "No", // 604
    "Run/Ready Clear", // 605
    "Enable Alrm Out 1", // 606
    "Enable Alrm Out 2", // 607
    "611 Comm", // 608
    "612 Ticket", // 609
    "613 PTB Printer", // 610
    "614 Shared Printer", // 611
    "621 High Flow", // 612
    "622 Low Flow", // 613
    "623 Back Press", // 614
    "624 Overrun", // 615
    "625 Valve Fault", // 616
    "626 Zero Flow", // 617
    "635 High Temp", // 618
    "636 Low Temp", // 619
    "637 Temp Xducer", // 620
    "638 High Density", // 621
    "639 Low Density", // 622
    "640 Density Xducer", // 623
    "641 High Pressure", // 624
    "642 Low Pressure", // 625
    "643 Press Xducer", // 626
    "651 Pulse Security", // 627
    "652 Mass Mtr Comm", // 628
    "653 Mass Mtr Ovrdrv", // 629
    "654 Mass Mtr Tube", // 630
    "665 Add Feedback", // 631
    "666 Add Comm Fail", // 632
    "667 Low Additive", // 633
    "668 Excess Pulses", // 634
    "669 No Add Pulses", // 635
    "670 Add Frequency", // 636
    "671 Add Unauthorize", // 637
    "672 Add Inj Error", // 638
    "673 OverRev Mtr Inj", // 639
    "674 Command Reject", // 640
    "675 Add Clean Line", // 641
    "681 User Alarm 1", // 642
    "682 User Alarm 2", // 643
    "683 User Alarm 3", // 644
    "684 User Alarm 4", // 645
    "685 User Alarm 5", // 646
    "691 User Alarm 1 Msg", // 647
    "692 User Alarm 2 Msg", // 648
    "693 User Alarm 3 Msg", // 649
    "694 User Alarm 4 Msg", // 650
    "695 User Alarm 5 Msg", // 651
    "AC: Add Comm Failure", // 652
    "BP: Back Pressure", // 653
    "CA: Add Clean Line", // 654
    "CM: Communications", // 655
    "CR: Inj Cmd Rejected", // 656
    "DA: Ram Corrupt", // 657
    "DA: Flash Backup Bad", // 658
    "DA: ROM Bad", // 659
    "DA: RAM Bad", // 660
    "DA: Flash Error", // 661
    "DA: Watchdog Alarm", // 662
    "DA: Program Err", // 663
    "DA: Passcodes Reset", // 664
    "DR: Density Trans", // 665
    "FA: Add Feedback", // 666
    "GA: Add Inj Error", // 667
    "HD: High Density", // 668
    "HF: High Flow", // 669
    "HP: High Pressure", // 670
    "HT: High Temperature", // 671
    "KA: Low Additive", // 672
    "LD: Low Density", // 673
    "LF: Low Flow", // 674
    "LP: Low Pressure", // 675
    "LT: Low Temperature", // 676
    "MA: Excess Add Pulse", // 677
    "MF: Meter Comm Fail", // 678
    "MO: Meter OverDrive", // 679
    "MT: Meter Tube Fail", // 680
    "NA: No Add Pulses", // 681
    "OA: Overrun Alarm", // 682
    "OR: Overspeed Inj", // 683
    "PA: Powerfail Alarm", // 684
    "PP: PTB Printer", // 685
    "PR: Pressure Trans", // 686
    "PS: Pulse Security", // 687
    "RA: Additive Freq", // 688
    "SF: Storage Full", // 689
    "SP: Shared Printer", // 690
    "TK: Ticket Alarm", // 691
    "TP: Temp Probe", // 692
    "UA: Add Unauth Fail", // 693
    "VF: Valve Fault", // 694
    "ZF: Zero Flow", // 695
    "U1: User Alarm 1", // 696
    "U2: User Alarm 2", // 697
    "U3: User Alarm 3", // 698
    "U4: User Alarm 4", // 699
    "U5: User Alarm 5", // 700
    "AD: Inj Auto Detect", // 701
    "A1: Injectra1 Pwrfail", // 702
    "A2: Injectra2 Pwrfail", // 703
    "D1: Injectra1 Diag", // 704
    "D2: Injectra2 Diag", // 705
    "P1: ZEZU1 AutoDetect", // 706
    "P2: ZEZU2 AutoDetect", // 707
    "C1: ZEZU1 Comm Fail", // 708
    "C2: ZEZU2 Comm Fail", // 709
    "Parameters Reinit.", // 710
    "Power Fail Limit", // 711
    "Comm Port Config", // 712
    "Host Interface", // 713
    "Reports", // 714
    "Korvath Card Reader", // 715
    "Prompts", // 716
    "Comm 1", // 717
    "Comm 2", // 718
    "Comm 3", // 719
    "Comm Korvath/TCP", // 720
    "Comm MODBUS/TCP", // 721
    "Comm ERR", // 722
    "CN2:(232:1(TX),3(RX),5(COM)), (485:2(TX+),1(TX-),3(RX+),4(RX-),5(COM))", // 723
    "CN1:(232:1(TX),3(RX),5(COM)), (485:2(TX+),1(TX-),3(RX+),4(RX-),5(COM))", // 724
    "CN1:(232:6(TX),8(RX),10(COM)), (485:7(TX+),6(TX-),8(RX+),9(RX-),10(COM))", // 725
    "701 Function", // 726
    "702 Baud", // 727
    "703 Data/Parity", // 728
    "704 Control", // 729
    "705 Timeout", // 730
    "706 Mode", // 731
    "707 Function", // 732
    "708 Baud", // 733
    "709 Data/Parity", // 734
    "710 Control", // 735
    "711 Timeout", // 736
    "712 Mode", // 737
    "713 Function", // 738
    "714 Baud", // 739
    "715 Data/Parity", // 740
    "716 Control", // 741
    "717 Timeout", // 742
    "718 Mode", // 743
    "Select the baud rate for this communications port", // 744
    "Select the data format: number of bits per character and type of parity", // 745
    "Select the degree of control for this communications port", // 746
    "Enter elapsed time in seconds of comm fail before signalling an alarm", // 747
    "Select if comm. interface is RS232 or RS485", // 748
    "NA", // 749
    "Term Host", // 750
    "Minicomp Host", // 751
    "SLIP (TCP/IP)", // 752
    "Printer", // 753
    "Smart Inject", // 754
    "Korvath Card Reader", // 755
    "Mass Meter", // 756
    "Shared Printer", // 757
    "Print Server", // 758
    "Modbus Host", // 759
    "1200", // 760
    "2400", // 761
    "4800", // 762
    "9600", // 763
    "19200", // 764
    "38400", // 765
    "7/None", // 766
    "7/Odd", // 767
    "7/Even", // 768
    "8/None", // 769
    "8/Odd", // 770
    "8/Even", // 771
    "8/N/2Stop", // 772
    "7 Data No Parity", // 773
    "7 Data Odd Parity", // 774
    "7 Data Even Parity", // 775
    "8 Data No Parity", // 776
    "8 Data Odd Parity", // 777
    "8 Data Even Parity", // 778
    "8 Data No Parity 2 Stop", // 779
    "None", // 780
    "Poll & Program", // 781
    "Host Control", // 782
    "Xon/Xoff", // 783
    "PTB - FX", // 784
    "PTB - LQ", // 785
    "RS232", // 786
    "RS485", // 787
    "721 IP Address", // 788
    "722 Netmask", // 789
    "723 Gateway", // 790
    "724 Ether Control", // 791
    "725 Comm Link", // 792
    "726 Ether Timeout", // 793
    "727 Modbus Endian", // 794
    "Enter the IP address for this device to connect to the internet. The last octet is used for the Korvath Comms addr.", // 795
    "Enter the IP subnet mask for this device's IP address", // 796
    "Enter the address that allows access to other IP networks", // 797
    "Alrm Clr Only", // 798
    "Level 1", // 799
    "Level 2", // 800
    "Level 3", // 801
    "Select program mode groups modifiable via communications", // 802
    "None", // 803
    "Poll & Program", // 804
    "Host Control", // 805
    "Enter the level of control allowed from the Ethernet port", // 806
    "Big Endian", // 807
    "Little 8 Endian", // 808
    "Little 16 Endian", // 809
    "Select the byte ordering required by the Modbus host (use Big Endian if the host is configurable).", // 810
    "731 Rep Select", // 811
    "732 Rep Vol Res", // 812
    "733 HM Class 1", // 813
    "734 HM Class 2", // 814
    "735 HM Class 3", // 815
    "736 HM Class 4", // 816
    "737 Rep Print Time", // 817
    "738 Rep Interval", // 818
    "739 User Text", // 819
    "Select the report type to be printed", // 820
    "Select the volume resolution to print on default reports.", // 821
    "Enter characters 1-20 of the hazardous materials classification", // 822
    "Enter characters 21-40 of the hazardous materials classification", // 823
    "Enter characters 41-60 of the hazardous materials classification", // 824
    "Enter characters 61-80 of the hazardous materials classification", // 825
    "Enter time interval in hours between printed reports. Zero entry disables this feature", // 826
    "Enter time to print summary report. Time format is HH:MMT, where T = A,P,M", // 827
    "Enter report print time hours", // 828
    "Enter report print time minutes", // 829
    "Enter report print time type", // 830
    "Select whether 8 user text strings are saved with transaction (selecting Save will reduce # of trans that can be stored).", // 831
    "Whole", // 832
    "10ths", // 833
    "100ths", // 834
    "Default", // 835
    "UserConfig", // 836
    "Not Saved", // 837
    "Saved", // 838
    "Card Number", // 839
    "Pin Number", // 840
    "Card Field 1", // 841
    "Card Field 2", // 842
    "Card Field 3", // 843
    "HID Facility Code", // 844
    "HID Card Number", // 845
    "751 Card ID", // 846
    "752 Card ID Timeout", // 847
    "1)log ID with transaction, 2) log ID + card-in req'd, 3) validate card data.", // 848
    "Enter time in minutes that new card data will remain valid when no transaction is in progress.", // 849
    "ID stamp only", // 850
    "Card-in reqd", // 851
    "Validate", // 852
    "760 Prompt Mode", // 853
    "761 Prompts Used", // 854
    "762 Prompt Timeout", // 855
    "763 Validation", // 856
    "Prompt 1", // 857
    "Prompt 2", // 858
    "Prompt 3", // 859
    "Prompt 4", // 860
    "Prompt 5", // 861
    "764 Msg", // 862
    "765 In Type", // 863
    "766 Length", // 864
    "767 Msg", // 865
    "768 In Type", // 866
    "769 Length", // 867
    "770 Msg", // 868
    "771 In Type", // 869
    "772 Length", // 870
    "773 Msg", // 871
    "774 In Type", // 872
    "775 Length", // 873
    "776 Msg", // 874
    "777 In Type", // 875
    "778 Length", // 876
    "Zero entry disables this feature", // 877
    "Enter time, in seconds, for display of prompt messages", // 878
    "Enter prompt message to be displayed at start of transaction", // 879
    "Select type of prompt response desired", // 880
    "Set maximum length for prompt response", // 881
    "Numeric", // 882
    "Hidden", // 883
    "Alphanumeric", // 884
    "None", // 885
    "ID", // 886
    "ID/PIN", // 887
    "PIN", // 888
    "Invalid ID", // 889
    "Invalid PIN", // 890
    "Enter New PIN", // 891
    "Re-enter PIN", // 892
    "PIN Updated", // 893
    "Clear to Re-Enter", // 894
    "Set to Store", // 895
    "Clear to Retry", // 896
    "Set to Update", // 897
    "Enter New ID", // 898
    "Select level of validation for prompt responses", // 899
    "Selection invalid with local card reader", // 900
    "Prompt Response Type cannot be alphanumeric for PIN entry", // 901
    "Injector Type", // 902
    "Additive Units", // 903
    "Injector Control", // 904
    "Metered Inj Menu", // 905
    "Smart Inj Menu", // 906
    "801 Inj #1 Type", // 907
    "802 Inj #2 Type", // 908
    "803 Inj #3 Type", // 909
    "804 Inj #4 Type", // 910
    "Select the type of injector for this additive  ", // 911
    "NA", // 912
    "Piston", // 913
    "Feedbk Pstn", // 914
    "Titan", // 915
    "Mixtra", // 916
    "Dosette", // 917
    "Metered Inj", // 918
    "811 Pacing Units", // 919
    "812 Units Descrip", // 920
    "813 Totals Descrip", // 921
    "814 Conv Fact", // 922
    "Select the product volume type used in the determination of injection points", // 923
    "Enter a descriptor for additive injection units", // 924
    "Enter a descriptor for additive totals units", // 925
    "Enter the number of injection units in each add totals unit.  (e.g. number of cc's per gal)", // 926
    "821 Stop Option", // 927
    "822 Stop Amount", // 928
    "823 Clean Line Add", // 929
    "824 Feedback Errs", // 930
    "825 Piston Stop", // 931
    "Injections may stop at the end of a batch or at the additive stop volume w/ or w/o recalculation of the inject rate", // 932
    "Enter the preset amount left to be delivered before injector shutdown (in preset type)", // 933
    "Set the tolerance allowed for underrun of additive stop volume.  Zero disables add clean line alarm.", // 934
    "Enter the maximum number of feedback errors allowed for a piston injector before alarming", // 935
    "De-energize piston injector output when batch is stopped, alarm occurs or on loss of permissive", // 936
    "Batch", // 937
    "No Recalc", // 938
    "Recalc", // 939
    "No Action", // 940
    "De-energize", // 941
    "831 K-Fact", // 942
    "832 Mtr-Fact", // 943
    "833 High Tol", // 944
    "834 Low Tol", // 945
    "835 Max Tol Err", // 946
    "Enter the K factor in pulses per unit volume for the metered injector", // 947
    "Enter the meter factor for the metered injector", // 948
    "Enter the % above the averaged amount before an error is counted", // 949
    "Enter the % below the averaged amount before an error is counted", // 950
    "Enter the max number of tolerance errors allowed before an alarm is set.", // 951
    "841 Inj #1 Address", // 952
    "842 Inj #2 Address", // 953
    "843 Inj #3 Address", // 954
    "844 Inj #4 Address", // 955
    "Enter the communications address for this smart injector", // 956
    "Enter Recipe #", // 957
    "Select Recipe", // 958
    "Recipe Setup", // 959
    "Recipe Injectors", // 960
    "Recipe", // 961
    "01 Recipe Used", // 962
    "02 Recipe Name", // 963
    "No", // 964
    "Yes", // 965
    "Select whether this recipe is to be enabled for use or not", // 966
    "Enter a nine-character alphanumeric message to identify this recipe", // 967
    "11 Inj #1 Vol", // 968
    "12 Inj #1 Rate", // 969
    "13 Inj #2 Vol", // 970
    "14 Inj #2 Rate", // 971
    "15 Inj #3 Vol", // 972
    "16 Inj #3 Rate", // 973
    "17 Inj #4 Vol", // 974
    "18 Inj #4 Rate", // 975
    "Enter the additive volume delivered per injection cycle", // 976
    "Enter the additive injector rate, in product amount per injection", // 977
    "Injector 1", // 978
    "Injector 2", // 979
    "Injector 3", // 980
    "Injector 4", // 981
    "WARNING", // 982
    "CRITICAL", // 983
    "FATAL", // 984
    "Entry is out of specified range.", // 985
    "This parameter cannot be modified at the current security access level.", // 986
    "Can't modify parameter at this security access level.", // 987
    "All parameters will be assigned this security level.", // 988
    "Changed All Security Levels", // 989
    "ENTER = store.", // 990
    "CLEAR = re-enter.", // 991
    "Press any key.", // 992
    "Must be at highest level of security.", // 993
    "Hours do not correspond to time type.", // 994
    "Comm parameters may only be changed via the keypad.", // 995
    "Noentry", // 996
    "Input assignments must be unique.", // 997
    "Injector I/O assignment does not match type.", // 998
    "No digital output assigned for this injector.", // 999
    "Too many additive pumps defined.", // 1000
    "Too many additive injectors defined.", // 1001
    "Selected units not available.", // 1002
    "Output assignments must be unique.", // 1003
    "Recipe Select 1 must also be programmed when using Recipe Select 2.", // 1004
    "Recipe Select 2 must also be programmed when using Recipe Select 3.", // 1005
    "At least one recipe select digital input must be assigned.", // 1006
    "Metered injector pulse input not available with dual pulse.", // 1007
    "Both upstream and downstream solenoids required.", // 1008
    "Function and Type must both be input or output.", // 1009
    "Analog type must be programmed.", // 1010
    "I/O assignments must be unique.", // 1011
    "Low value must be less than high value.", // 1012
    "Access level not valid.", // 1013
    "Access level assigned to other security input.", // 1014
    "Low flow start rate can't be less than min flow rate.", // 1015
    "No comm port selected for communications control.", // 1016
    "No transaction reset input configured.", // 1017
    "Printer tray switch input required.", // 1018
    "Printer tray switch input is configured.", // 1019
    "Security input not configured.", // 1020
    "API table conflicts with temperature units.", // 1021
    "Reference temperature must be 20C.", // 1022
    "Transaction storage will be erased.", // 1023
    "Last octet of address must not be zero.", // 1024
    "Addresses must be unique.", // 1025
    "Only two ports may be used for injector control.", // 1026
    "Only two ports may be used for printer functions.", // 1027
    "Only two ports may be used for host interface.", // 1028
    "For a Print Server exactly one Printer port must also be configured", // 1029
    "Only one port may be configured for Shared Printer", // 1030
    "Only one port may be configured for Print Server", // 1031
    "Shared Printer port requires PTB protocol", // 1032
    "Can't configure a Print Server and Shared Printer in the same rackPilot", // 1033
    "Only one port may be used for Korvath Card Reader.", // 1034
    "Function conflicts with Port Control.", // 1035
    "Modbus requires 8-bit data.", // 1036
    "Comm port not configured for host communications.", // 1037
    "Comm port not configured for printer.", // 1038
    "Only one comm port may be configured for control.", // 1039
    "This inj. type cannot be a metered inj.", // 1040
    "No comm port configured for smart injector control.", // 1041
    "No injector address assigned.", // 1042
    "Injector address must be unique.", // 1043
    "Entry must not be zero.", // 1044
    "Factor varies more than Linearized Factor Deviation.", // 1045
    "Factors must be within 2% of the master meter factor.", // 1046
    "Flow rates must be entered in descending order.", // 1047
    "Corresponding meter factor not programmed.", // 1048
    "No density input configured.", // 1049
    "Density units must be programmed.", // 1050
    "GPA TP-15 requires corrected density.", // 1051
    "Vapor pressures must be entered in ascending order.", // 1052
    "Corresponding vapor pressure not programmed.", // 1053
    "At least one recipe must be configured.", // 1054
    "No pressure configured.", // 1055
    "Upstream/downstream solenoids required.", // 1056
    "Pulse input already allocated for meter pulses.", // 1057
    "Injector volume must not be zero if rate is programmed.", // 1058
    "Security level for parameter must be at top 2 levels.", // 1059
    "Density must be configured", // 1060
    "Only one mass meter port allowed", // 1061
    "Mass meter sequence number is required", // 1062
    "Mass meter type is required", // 1063
    "Requires a mass meter comm port", // 1064
    "Analog density input configured", // 1065
    "Comm 1 does not support this data/parity", // 1066
    "Sample Count must be zero for low-resolution pulse timing", // 1067
    "ABCDEFGHIJKLMNOPQRS", // 1068
    "TUVWXYZ0123456789!@", // 1069
    "#$%&*()-_+=,.?/;:'\"", // 1070
    "SPACE  ACCEPT  <  >", // 1071
    "Press CLEAR", // 1072
    "Complete Selection", // 1073
    "Are You Sure?", // 1074
    "Press PRINT for help", // 1075
    "PRINT=Help", // 1076
    "No Help Available", // 1077
    "System/Live", // 1078
    "Batch Totals/Avgs", // 1079
    "Transaction", // 1080
    "Diagnostics", // 1081
    "Recipes", // 1082
    "Select Batch", // 1083
    "Press ENTER for current or last batch.", // 1084
    "Flow", // 1085
    "Recipe", // 1086
    "Preset", // 1087
    "Delivered", // 1088
    "Remaining", // 1089
    "Preset", // 1090
    "Del", // 1091
    "Rem", // 1092
    "Flow", // 1093
    "Temperature", // 1094
    "Density", // 1095
    "Avg API", // 1096
    "Avg Ref Dens", // 1097
    "Avg Rel Dens", // 1098
    "D@RT", // 1099
    "Rel D@RT", // 1100
    "Pressure", // 1101
    "Vapr Pressure", // 1102
    "Cur Mtr Factor", // 1103
    "A1 P", // 1104
    "A2 P", // 1105
    "A3 P", // 1106
    "A4 P", // 1107
    "Inj", // 1108
    "C", // 1109
    "Inj 1", // 1110
    "Inj 2", // 1111
    "Inj 3", // 1112
    "Inj 4", // 1113
    "Inj 1 Cal", // 1114
    "Inj 2 Cal", // 1115
    "Inj 3 Cal", // 1116
    "Inj 4 Cal", // 1117
    "Inj 1 Non-Reset", // 1118
    "Inj 2 Non-Reset", // 1119
    "Inj 3 Non-Reset", // 1120
    "Inj 4 Non-Reset", // 1121
    "Valve Req. Close", // 1122
    "Valve Req. Open", // 1123
    "Valve Req. Lock", // 1124
    "Valve Low Flow", // 1125
    "Pwr Fail", // 1126
    "PF Date", // 1127
    "PF Time", // 1128
    "Number of Batches", // 1129
    "Recipe #", // 1130
    "Batch Avg Flow Rate", // 1131
    "Trans Avg Flow Rate", // 1132
    "Prompt #1 Response", // 1133
    "Prompt #2 Response", // 1134
    "Prompt #3 Response", // 1135
    "Prompt #4 Response", // 1136
    "Prompt #5 Response", // 1137
    "End", // 1138
    "Start", // 1139
    "Pulses Batch", // 1140
    "IV Batch", // 1141
    "GV Batch", // 1142
    "GST Batch", // 1143
    "GSV Batch", // 1144
    "Mass Batch", // 1145
    "Batch Avg Temp", // 1146
    "Batch Avg Dens", // 1147
    "Batch Avg Press", // 1148
    "VPres", // 1149
    "Batch Avg Mtr Factor", // 1150
    "Batch Avg CTPL", // 1151
    "Batch Avg CTL", // 1152
    "Batch Avg CPL", // 1153
    "Batch Avg CCF", // 1154
    "Add 1 Batch", // 1155
    "Add 2 Batch", // 1156
    "Add 3 Batch", // 1157
    "Add 4 Batch", // 1158
    "CTL", // 1159
    "CPL", // 1160
    "CTPL", // 1161
    "IV Trans", // 1162
    "GV Trans", // 1163
    "GST Trans", // 1164
    "GSV Trans", // 1165
    "Mass Trans", // 1166
    "Trans Avg Temp", // 1167
    "Trans Avg Dens", // 1168
    "Trans Avg Press", // 1169
    "Trans Avg Mtr Factor", // 1170
    "Trans Avg CTL", // 1171
    "Trans Avg CPL", // 1172
    "Add 1 Trans", // 1173
    "Add 2 Trans", // 1174
    "Add 3 Trans", // 1175
    "Add 4 Trans", // 1176
    "IV Non-Reset", // 1177
    "GV Non-Reset", // 1178
    "GST Non-Reset", // 1179
    "GSV Non-Reset", // 1180
    "Mass Non-Reset", // 1181
    "No Temperature", // 1182
    "No Density", // 1183
    "No Pressure", // 1184
    "No Mass", // 1185
    "No Reference Density", // 1186
    "IV Recipe", // 1187
    "GV Recipe", // 1188
    "GST Recipe", // 1189
    "GSV Recipe", // 1190
    "Mass Recipe", // 1191
    "(not delivered)", // 1192
    "(not available)", // 1193
    "(not used)", // 1194
    "(transaction not in progress)", // 1195
    "(multiple recipes)", // 1196
    "transaction not in progress", // 1197
    "Are You Proving?", // 1198
    "Enter Prover Coefficient", // 1199
    "Enter Low Flow Start Amount", // 1200
    "Select Meter Factor to Prove", // 1201
    "Raw Meter Amount", // 1202
    "Enter Prover Amount", // 1203
    "Meter Temperature", // 1204
    "Enter Prover Temp.", // 1205
    "Avg FlowRate", // 1206
    "New Meter Factor", // 1207
    "Reject", // 1208
    "Save", // 1209
    "Average", // 1210
    "Re-enter data", // 1211
    "Average Meter Factor", // 1212
    "Continue", // 1213
    "Save", // 1214
    "Not Saved.", // 1215
    "Value out of range.", // 1216
    "Press ENTER to continue", // 1217
    "Coefficient of Expansion", // 1218
    "New Meter Factor", // 1219
    "Old Meter Factor", // 1220
    "Meter Factor Flow Rate", // 1221
    "CTSP", // 1222
    "CTLP", // 1223
    "CTLM", // 1224
    "Prover IV", // 1225
    "Meter IV", // 1226
    "Prover Temp.", // 1227
    "Meter Temp.", // 1228
    "New Meter Factor", // 1229
    "Flow Rate", // 1230
    "Prove Density", // 1231
    "Prove Batch Accepted", // 1232
    "Prove Product #", // 1233
    "Prove Meter Factor #", // 1234
    "Prove # Batches Used", // 1235
    "Prove Meter Factor Stored", // 1236
    "Meter Prove Time", // 1237
    "Enter passcode to store card in driver database.", // 1238
    "Enter passcode to store card in database.", // 1239
    "Card not stored. Database is full.", // 1240
    "New card stored.", // 1241
    "Card-in new card", // 1242
    "New card saved.", // 1243
    "ENTER to continue CLEAR to exit", // 1244
    "CLEAR to cancel", // 1245
    "in database", // 1246
    "Card already exists", // 1247
    "Driver database full.", // 1248
    "Tenth Second Timer", // 1249
    "One Second Timer", // 1250
    "One Minute Timer", // 1251
    "One Hour Timer", // 1252
    "Set User Alarm", // 1253
    "Set/Clear Digital Output", // 1254
    "Set Analog Output Eng. Value", // 1255
    "Analog Input Test", // 1256
    "Digital Input Test", // 1257
    "Digital Output Test", // 1258
    "Pulse Input Test", // 1259
    "Pulse Output Test", // 1260
    "Prove Mtr Inj Adds", // 1261
    "Communications Test", // 1262
    "Keypad Test", // 1263
    "Display Pixel Test", // 1264
    "Boolean/Algebraic", // 1265
    "Reset Totals", // 1266
    "Reset Dual Pulse", // 1267
    "Erase Event Log", // 1268
    "Erase Trans Log", // 1269
    "Erase Web Pages", // 1270
    "Card Read DB Update", // 1271
    "Mass Meter Menu", // 1272
    "Upgrade Firmware", // 1273
    "Factory Initialize", // 1274
    "Factory Diagnostics", // 1275
    "Waiting for new firmware revision", // 1276
    "Press CLEAR to Cancel", // 1277
    "New Firmware Upgrade", // 1278
    "via comm request", // 1279
    "via switch input", // 1280
    "no previous firmware", // 1281
    "size", // 1282
    "Rev", // 1283
    "Mass Meter Diagnostics", // 1284
    "Select a Mass Meter", // 1285
    "Revision and Date", // 1286
    "Magnitude and Drive", // 1287
    "Zero", // 1288
    "Tare", // 1289
    "Revision", // 1290
    "Date", // 1291
    "Drive", // 1292
    "Fwd Mag", // 1293
    "Rev Mag", // 1294
    "Current Tare", // 1295
    "Zero Meter", // 1296
    "Set New Tare", // 1297
    "Flowing-Press Clear", // 1298
    "Zero Meter Now?", // 1299
    "Zeroing-Please Wait", // 1300
    "Elapsed Time", // 1301
    "Zero Done-Press Clear", // 1302
    "New Tare", // 1303
    "Updating - Please Wait", // 1304
    "None Avail.-Press Clear", // 1305
    "Watchdog Reset Test", // 1306
    "Powerup Diagnostics", // 1307
    "Flash Test", // 1308
    "Flow Simulator", // 1309
    "Field Test Init", // 1310
    "Disable", // 1311
    "Enable", // 1312
    "If enabled, meter pulses will be simulated.", // 1313
    "Non-resettable volumes will be reset. Press ENTER to continue or CLEAR to exit.", // 1314
    "Press ENTER to toggle", // 1315
    "Dual Pulse Error counter will be reset. Press ENTER to continue or CLEAR to exit", // 1316
    "In 1", // 1317
    "In 2", // 1318
    "Press ENTER to clear counters", // 1319
    "Select comm port to test. Connect TX to RX of port tested.", // 1320
    "Comm Port %d Test", // 1321
    "Transmitted Char", // 1322
    "Received Char", // 1323
    "Press CLEAR to stop test.", // 1324
    "All run data and parameters will be erased! Press ENTER to continue or CLEAR to exit.", // 1325
    "This test will reset the system with no loss of data. Press ENTER to continue or CLEAR to exit.", // 1326
    "Erasing Flash", // 1327
    "Testing Flash", // 1328
    "May Take Over 1 Minute", // 1329
    "May Take Over 10 Minutes", // 1330
    "Flash Test PASSED", // 1331
    "Flash Test FAILED", // 1332
    "Block #", // 1333
    "Writing to Flash", // 1334
    "Write Time", // 1335
    "Erase Time", // 1336
    "Erase Retries", // 1337
    "Pass", // 1338
    "msec", // 1339
    "Initializing", // 1340
    "Diagnostic Error", // 1341
    "RAM Test", // 1342
    "passed", // 1343
    "failed", // 1344
    "ROM Test", // 1345
    "calculated", // 1346
    "expected", // 1347
    "The event log will be erased! Press ENTER to continue or CLEAR to exit.", // 1348
    "The transaction log will be erased! Press ENTER to continue or CLEAR to exit.", // 1349
    "All Web Pages will be erased! Press ENTER to continue or CLEAR to exit.", // 1350
    "Address Space Integrity Test FAILED!", // 1351
    "Press any key and it will be displayed. Press CLEAR twice to exit.", // 1352
    "ENTER", // 1353
    "CLEAR", // 1354
    "SET", // 1355
    "PRINT", // 1356
    "START", // 1357
    "STOP", // 1358
    "+/-", // 1359
    "F1", // 1360
    "F2", // 1361
    "This Injector is not Configured.", // 1362
    "Injector Must Be Authorized", // 1363
    "Enter Actual Additive Amount:", // 1364
    "Enter volume for test injection.", // 1365
    "Amt", // 1366
    "Inj is", // 1367
    "Inject", // 1368
    "Authorized", // 1369
    "UnAuthorized", // 1370
    "Inj", // 1371
    "Counts", // 1372
    "Vol", // 1373
    "Inj Units", // 1374
    "Totalized Units", // 1375
    "Real Amt", // 1376
    "Continue...", // 1377
    "Injector Alarm Preset.", // 1378
    "Please enter a non-zero injection amt. for this test.", // 1379
    "New Add Meter Factor", // 1380
    "New Mtr Fac", // 1381
    "Old Mtr Fac", // 1382
    "% Diff", // 1383
    "Accept New M-Factor", // 1384
    "Reject New M-Factor", // 1385
    "Prove", // 1386
    "Prove Additive", // 1387
    "Permissive Not Met", // 1388
    "Press START To Continue", // 1389
    "Press STOP To End", // 1390
    "Program Mode Error", // 1391
    "Waiting For Zero Flow", // 1392
    "Please Wait", // 1393
    "Next", // 1394
    "No", // 1395
    "Yes", // 1396
    "more..", // 1397
    "->", // 1398
    "secs", // 1399
    "Press CLEAR", // 1400
    "Error - Press CLEAR", // 1401
    "Press ENTER", // 1402
    "Error - CLEAR", // 1403
    "No Selections Available", // 1404
    "Not an Input", // 1405
    "Not an Output", // 1406
    "Active Alarms", // 1407
    "Alarm History", // 1408
    "Non-Reset Volumes", // 1409
    "Event Log", // 1410
    "Transaction Log", // 1411
    "Audit Trail", // 1412
    "Digital Inputs", // 1413
    "Digital Outputs", // 1414
    "Analog Inputs", // 1415
    "Pulse Inputs", // 1416
    "Comm Monitor", // 1417
    "Download Directory", // 1418
    "Boolean Algebraic", // 1419
    "Transaction Archive", // 1420
    "Summary Data", // 1421
    "Software Version", // 1422
    "Contrast Adjust", // 1423
    "Transaction Report", // 1424
    "Prove Report", // 1425
    "Translation File", // 1426
    "Equation Set", // 1427
    "Driver Database", // 1428
    "Display", // 1429
    "Keypad Buffer", // 1430
    "Hex Memory Monitor", // 1431
    "Flash Performance Statistics", // 1432
    "System Task Monitor", // 1433
    "Currently detecting Smart injectors on configured comm ports.", // 1434
    "No Smart injectors currently configured.", // 1435
    "Mtr Pulse Inputs", // 1436
    "Config Pulse Inputs", // 1437
    "Mtr", // 1438
    "Hz Batch", // 1439
    "Err", // 1440
    "Tran", // 1441
    "Batch", // 1442
    "Leak", // 1443
    "Dens Freq", // 1444
    "Counts", // 1445
    "Leak", // 1446
    "Actual # stored", // 1447
    "Max # allowed", // 1448
    "Screen contrast adjustment", // 1449
    "Press UP/DOWN arrows to adjust contrast", // 1450
    "Meter", // 1451
    "Additive Injectors", // 1452
    "Recipes", // 1453
    "Recipe Non-Resettable Totals", // 1454
    "Event #", // 1455
    "No Events Logged", // 1456
    "Event Type", // 1457
    "Use Up/Down Arrows", // 1458
    "Alarm Occurred", // 1459
    "Alarm Acknowledged", // 1460
    "Alarm Cleared", // 1461
    "Program Mode Entry", // 1462
    "Parameter Changed", // 1463
    "Program Mode Exit", // 1464
    "Power Down", // 1465
    "Power Up", // 1466
    "Prove Complete - Meter Factor Saved.", // 1467
    "Transaction Started", // 1468
    "Transaction Ended", // 1469
    "Permissive Lost", // 1470
    "All parameters initialized to the factory default settings.", // 1471
    "All parameters erased.", // 1472
    "Parameters saved in flash.", // 1473
    "Parameters flash error.", // 1474
    "Parameters RAM error.", // 1475
    "Flow Simulator Disabled", // 1476
    "Flow Simulator Enabled", // 1477
    "From", // 1478
    "To", // 1479
    "thru keypad", // 1480
    "abort changes", // 1481
    "thru Korvath comm", // 1482
    "Korvath comm aborted.  Changes not saved.", // 1483
    "Power down in program mode. Any changes not saved.", // 1484
    "Expected CRC", // 1485
    "Calculated CRC", // 1486
    "Flash Address", // 1487
    "No Transactions Logged", // 1488
    "Trans #", // 1489
    "Transaction Totals", // 1490
    "Batch #1", // 1491
    "Batch #2", // 1492
    "Batch #3", // 1493
    "Batch #4", // 1494
    "Batch #5", // 1495
    "Batch #6", // 1496
    "Batch #7", // 1497
    "Batch #8", // 1498
    "Batch #9", // 1499
    "Batch #10", // 1500
    "Press Up/Down arrows for more data. Press <> arrows to step thru batches. Press 0 or SET for prev/next transaction.", // 1501
    "Audit #", // 1502
    "No Audit Trail Entries", // 1503
    "OFF", // 1504
    "ON", // 1505
    "N/A", // 1506
    "mA", // 1507
    "Vdc", // 1508
    "Ohms", // 1509
    "mA", // 1510
    "VDC", // 1511
    "Analog module not configured for output.", // 1512
    "Boolean/Algebraic", // 1513
    "User Boolean Regs", // 1514
    "User Algebraic Regs", // 1515
    "Equation Line State", // 1516
    "Gen Purpose Timers", // 1517
    "STOP to toggle on/off", // 1518
    "Enter Equation #", // 1519
    "Toggle On/Off", // 1520
    "Analog Out Test", // 1521
    "Enter 4 to 20 mA for Xducer Type 4-20mA. Enter 1 to 5 V for Xducer Type 1-5V.", // 1522
    "Count #1", // 1523
    "Count #2", // 1524
    "Err Count", // 1525
    "Press \"ENTER\" key to reset pulse counts.", // 1526
    "Out #1 @100Hz Counts =", // 1527
    "Test in progress", // 1528
    "Test done - press CLEAR", // 1529
    "This diagnostic outputs 2000 pulses at 100Hz to output #1.", // 1530
    "Null Task", // 1531
    "Init Task", // 1532
    "State Mgr", // 1533
    "IO Task", // 1534
    "Display Task", // 1535
    "Critical Task", // 1536
    "DPRX Task", // 1537
    "Vlcalc Task", // 1538
    "CTL / CPL Task", // 1539
    "CTL 23E Task", // 1540
    "Flash Task", // 1541
    "Modbus Task", // 1542
    "KRV Comm Task", // 1543
    "KRV Logout Task", // 1544
    "Modbus Logout Task", // 1545
    "Disp Swap Task", // 1546
    "Print 1 Task", // 1547
    "Algebool Task", // 1548
    "SAI Rx Task", // 1549
    "SAI Tx Task", // 1550
    "Flash Pack Task", // 1551
    "Flash File Task", // 1552
    "Card Reader Task", // 1553
    "Mass Comm Task", // 1554
    "Comm Print Task", // 1555
    "Mass 250 Task", // 1556
    "Diag ON", // 1557
    "Diag OFF", // 1558
    "Max It", // 1559
    "Avg It", // 1560
    "High T", // 1561
    "Avg T", // 1562
    "Long W", // 1563
    "Short W", // 1564
    "Task Monitor must be disabled before diagnostic is reset.", // 1565
    "SEVEN and ZERO enable and disable the System Task Monitor.  ENTER resets the Monitor.  CLEAR to exit.", // 1566
    "Korvath Inc.", // 1567
    "Version", // 1568
    "CRC", // 1569
    "Bootload CRC", // 1570
    "Enter Address", // 1571
    "01234567", // 1572
    "89ABCDEF END", // 1573
    "No Active Alarms", // 1574
    "No Logged Alarms", // 1575
    "Delivered Vol", // 1576
    "Delivered Mass", // 1577
    "Delivered", // 1578
    "Remain Vol", // 1579
    "RemainMass", // 1580
    "Remaining", // 1581
    "Alarm", // 1582
    "Meter", // 1583
    "Injector", // 1584
    "Enter passcode to clear alarm or press PRINT to end load.", // 1585
    "Press ENTER to clear alarm or press PRINT to end load.", // 1586
    "Enter passcode to clear alarm or press CLEAR for Main Menu.", // 1587
    "Press ENTER to clear alarm or press CLEAR for Main Menu.", // 1588
    "Enter passcode to clear alarm or remove ticket to end load.", // 1589
    "Press ENTER to clear alarm or remove ticket to end load.", // 1590
    "Enter passcode to clear alarm.", // 1591
    "Press ENTER to clear alarm.", // 1592
    "Enter passcode or press PRINT", // 1593
    "Enter passcode or remove tick", // 1594
    "Press ENTER to clear alarm.", // 1595
    "Programming Errors", // 1596
    "PRINT=ErrorMsg", // 1597
    "Error Checking in Progress", // 1598
    "Programming Errors Exist", // 1599
    "View Error List", // 1600
    "Exit With Errors", // 1601
    "Exit Without Saving", // 1602
    "M", // 1603
    "P", // 1604
    "R", // 1605
    "A", // 1606
    "Modbus on comm ", // 1607
    "Select Port to Monitor", // 1608
    "Comm Monitor Live View", // 1609
    "Comm Monitor Freeze View", // 1610
    "RX ", // 1611
    "TX ", // 1612
    "Enter=toggle between ASCII and hex", // 1613
    "'.'=scroll speed", // 1614
    "Enter = freeze", // 1615
    "Print = errors", // 1616
    "errs", // 1617
    "overruns", // 1618
    "parity", // 1619
    "framing", // 1620
    "noise", // 1621
    "Comm Error Counts", // 1622
    "LAST LITERAL", // 1623
};

// Runs at compile time, because std::string_view equality is constexpr. It compares whatever ends
// up in the final slot with kEndMarker. That ties the listed length to kLiteralSlotCount: if a
// text is added or dropped without changing the count, the last listed entry no longer lands in
// the last slot. Texts are stored verbatim. Slot 1321 carries a %d conversion and slot 66 a lone
// %, and nothing here expands or escapes them.
static_assert(kDefaultLiterals.back() == kEndMarker, "the table ends with its marker");

} // namespace

// Maps a controller slot number straight to its default text by array position, with no copying
// and no lookup structure. A valid slot always yields one of the listed literals. Any other input
// yields an empty view. For example, 0 gives "rackPilot.net", 17 the UP/DOWN recipe prompt and 18
// its numeric-key variant. Callers that also use translated texts must keep the same slot
// numbering, since this function has nothing but the index to go on.
std::string_view defaultLiteral(int slot)
{
    // The range check has to come before the indexing because std::array::operator[] does no
    // bounds checking. A negative slot such as -1, or kLiteralSlotCount itself, would otherwise
    // read outside the table. Both return a default-constructed view: size zero and a null data
    // pointer. Callers must therefore check empty() before passing data() to anything expecting a
    // C string. An empty result cannot come from a listed text.
    if (slot < 0 || slot >= kLiteralSlotCount)
        return {};
    // The cast to std::size_t is lossless here because the check above has already guaranteed 0 <=
    // slot < kLiteralSlotCount. A negative int never reaches the conversion, where it would wrap
    // to a huge index. The view is returned by value and refers to static literal storage, so it
    // stays valid for the program's lifetime.
    return kDefaultLiterals[static_cast<std::size_t>(slot)];
}

} // namespace rt::catalog
