<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Analysis</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Drawings</source>
        <translation>Numéros</translation>
    </message>
    <message>
        <source>Max. Number Option</source>
        <translation>Option Numéro max.</translation>
    </message>
    <message>
        <source>MaxNum</source>
        <translation>Num max</translation>
    </message>
    <message>
        <source>Min. Number Option</source>
        <translation>Option Numéro min.</translation>
    </message>
    <message>
        <source>MinNum</source>
        <translation>Num min</translation>
    </message>
    <message>
        <source>Odd Count Option</source>
        <translation>Option Nb impairs</translation>
    </message>
    <message>
        <source>Odd Count</source>
        <translation>Nb impairs</translation>
    </message>
    <message>
        <source>Big Count Option</source>
        <translation>Option Nb hauts</translation>
    </message>
    <message>
        <source>Big Count</source>
        <translation>Nb hauts</translation>
    </message>
    <message>
        <source>Prime Count Option</source>
        <translation>Option Nb premiers</translation>
    </message>
    <message>
        <source>Prime Count</source>
        <translation>Nb premiers</translation>
    </message>
    <message>
        <source>Sum Option</source>
        <translation>Option Somme</translation>
    </message>
    <message>
        <source>Sum Units Option</source>
        <translation>Option Finale somme</translation>
    </message>
    <message>
        <source>Sum Units</source>
        <translation>Finale somme</translation>
    </message>
    <message>
        <source>Sum of Remainder[10] Option</source>
        <translation>Option Somme des restes[10]</translation>
    </message>
    <message>
        <source>Sum-R[10]</source>
        <translation>Somme-R[10]</translation>
    </message>
    <message>
        <source>Max. Span Option</source>
        <translation>Option Écart max.</translation>
    </message>
    <message>
        <source>Max Span</source>
        <translation>Écart max</translation>
    </message>
    <message>
        <source>0 Type Count Option</source>
        <translation>Option Nb type 0</translation>
    </message>
    <message>
        <source>1 Type Count Option</source>
        <translation>Option Nb type 1</translation>
    </message>
    <message>
        <source>2 Type Count Option</source>
        <translation>Option Nb type 2</translation>
    </message>
    <message>
        <source>Large (SML) Count Option</source>
        <translation>Option Nb grands (PMG)</translation>
    </message>
    <message>
        <source>Middle (SML) Count Option</source>
        <translation>Option Nb moyens (PMG)</translation>
    </message>
    <message>
        <source>Small (SML) Count Option</source>
        <translation>Option Nb petits (PMG)</translation>
    </message>
    <message>
        <source>Sum of Remainder[3] Option</source>
        <translation>Option Somme des restes[3]</translation>
    </message>
    <message>
        <source>Sum-R[3]</source>
        <translation>Somme-R[3]</translation>
    </message>
    <message>
        <source>Sum of Remainder[4] Option</source>
        <translation>Option Somme des restes[4]</translation>
    </message>
    <message>
        <source>Sum-R[4]</source>
        <translation>Somme-R[4]</translation>
    </message>
    <message>
        <source>Sum of Remainder[5] Option</source>
        <translation>Option Somme des restes[5]</translation>
    </message>
    <message>
        <source>Sum-R[5]</source>
        <translation>Somme-R[5]</translation>
    </message>
    <message>
        <source>Sum of Remainder[6] Option</source>
        <translation>Option Somme des restes[6]</translation>
    </message>
    <message>
        <source>Average Option</source>
        <translation>Option Moyenne</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>AC Value Option</source>
        <translation>Option Valeur AC</translation>
    </message>
    <message>
        <source>AC</source>
        <translation>AC</translation>
    </message>
    <message>
        <source>Serial Number Count Option</source>
        <translation>Option Nb consécutifs</translation>
    </message>
    <message>
        <source>Serial Num</source>
        <translation>Consécutifs</translation>
    </message>
    <message>
        <source>Serial Number Group Count Option</source>
        <translation>Option Nb groupes consécutifs</translation>
    </message>
    <message>
        <source>Same Units Number Count Option</source>
        <translation>Option Nb mêmes finales</translation>
    </message>
    <message>
        <source>Same Units</source>
        <translation>Mêmes finales</translation>
    </message>
    <message>
        <source>Same Units Number Group Count Option</source>
        <translation>Option Nb groupes mêmes finales</translation>
    </message>
    <message>
        <source>Max. Adjacent Span Option</source>
        <translation>Option Écart adjacent max.</translation>
    </message>
    <message>
        <source>Min. Adjacent Span Option</source>
        <translation>Option Écart adjacent min.</translation>
    </message>
    <message>
        <source>Adjacent Span Count Option</source>
        <translation>Option Nb écarts adjacents</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numéros</translation>
    </message>
    <message>
        <source>012 Type</source>
        <translation>Type 012</translation>
    </message>
    <message>
        <source>S/M/L</source>
        <translation>P/M/G</translation>
    </message>
    <message>
        <source>Over %1 draw the counts are less even than chance usually makes them: chi-square %2 on %3 degrees of freedom, %4.</source>
        <translation>Sur %1 tirage, les sorties sont moins régulières que le hasard ne le veut d&apos;ordinaire&#xa0;: khi-deux %2 à %3 degrés de liberté, %4.</translation>
    </message>
    <message>
        <source>Over %1 draws the counts are less even than chance usually makes them: chi-square %2 on %3 degrees of freedom, %4.</source>
        <translation>Sur %1 tirages, les sorties sont moins régulières que le hasard ne le veut d&apos;ordinaire&#xa0;: khi-deux %2 à %3 degrés de liberté, %4.</translation>
    </message>
    <message>
        <source>Over %1 draw the counts are as even as chance makes them: chi-square %2 on %3 degrees of freedom, %4.</source>
        <translation>Sur %1 tirage, les sorties sont aussi régulières que le veut le hasard&#xa0;: khi-deux %2 à %3 degrés de liberté, %4.</translation>
    </message>
    <message>
        <source>Over %1 draws the counts are as even as chance makes them: chi-square %2 on %3 degrees of freedom, %4.</source>
        <translation>Sur %1 tirages, les sorties sont aussi régulières que le veut le hasard&#xa0;: khi-deux %2 à %3 degrés de liberté, %4.</translation>
    </message>
    <message>
        <source>None of the %1 numbers has an adjusted p below %2.</source>
        <translation>Aucun des %1 numéros n&apos;a un p ajusté inférieur à %2.</translation>
    </message>
    <message>
        <source>%1 of the %2 numbers has an adjusted p below %3.</source>
        <translation>%1 des %2 numéros a un p ajusté inférieur à %3.</translation>
    </message>
    <message>
        <source>%1 of the %2 numbers have an adjusted p below %3.</source>
        <translation>%1 des %2 numéros ont un p ajusté inférieur à %3.</translation>
    </message>
    <message>
        <source> Sum </source>
        <translation> Som. </translation>
    </message>
    <message>
        <source> O/E </source>
        <translation> I/P </translation>
    </message>
    <message>
        <source> B/S </source>
        <translation> H/B </translation>
    </message>
    <message>
        <source>Prime</source>
        <translation>Prem.</translation>
    </message>
    <message>
        <source>Min Num</source>
        <translation>Num min</translation>
    </message>
    <message>
        <source>Max Num</source>
        <translation>Num max</translation>
    </message>
    <message>
        <source> AC </source>
        <translation> AC </translation>
    </message>
    <message>
        <source> Serial Num </source>
        <translation> Consécutifs </translation>
    </message>
    <message>
        <source> Same Units </source>
        <translation> Mêmes finales </translation>
    </message>
    <message>
        <source>Sum O/E</source>
        <translation>Somme I/P</translation>
    </message>
    <message>
        <source>Sum 012</source>
        <translation>Somme 012</translation>
    </message>
    <message>
        <source>Avr O/E</source>
        <translation>Moy I/P</translation>
    </message>
    <message>
        <source>Avr 012</source>
        <translation>Moy 012</translation>
    </message>
    <message>
        <source>     Odd      </source>
        <translation>     Impairs      </translation>
    </message>
    <message>
        <source>     Even     </source>
        <translation>     Pairs     </translation>
    </message>
    <message>
        <source>Sum of Odd</source>
        <translation>Somme impairs</translation>
    </message>
    <message>
        <source>Sum of Even</source>
        <translation>Somme pairs</translation>
    </message>
    <message>
        <source>     Big      </source>
        <translation>     Hauts      </translation>
    </message>
    <message>
        <source>    Small     </source>
        <translation>    Bas     </translation>
    </message>
    <message>
        <source>Sum of B</source>
        <translation>Somme H</translation>
    </message>
    <message>
        <source>Sum of S</source>
        <translation>Somme B</translation>
    </message>
    <message>
        <source>    0 Type   </source>
        <translation>    Type 0   </translation>
    </message>
    <message>
        <source>    1 Type   </source>
        <translation>    Type 1   </translation>
    </message>
    <message>
        <source>    2 Type   </source>
        <translation>    Type 2   </translation>
    </message>
    <message>
        <source>Sum of 0T</source>
        <translation>Somme T0</translation>
    </message>
    <message>
        <source>Sum of 1T</source>
        <translation>Somme T1</translation>
    </message>
    <message>
        <source>Sum of 2T</source>
        <translation>Somme T2</translation>
    </message>
    <message>
        <source>    Large    </source>
        <translation>    Grands    </translation>
    </message>
    <message>
        <source>    Middle   </source>
        <translation>    Moyens   </translation>
    </message>
    <message>
        <source>    Small    </source>
        <translation>    Petits    </translation>
    </message>
    <message>
        <source>L/M/S</source>
        <translation>G/M/P</translation>
    </message>
    <message>
        <source>Sum of L</source>
        <translation>Somme G</translation>
    </message>
    <message>
        <source>Sum of M</source>
        <translation>Somme M</translation>
    </message>
    <message>
        <source> Adjacent Span </source>
        <translation> Écart adjacent </translation>
    </message>
    <message>
        <source>Max. Adjacent Span</source>
        <translation>Écart adjacent max.</translation>
    </message>
    <message>
        <source>Min. Adjacent Span</source>
        <translation>Écart adjacent min.</translation>
    </message>
    <message>
        <source>Max. Span</source>
        <translation>Écart max.</translation>
    </message>
    <message>
        <source>Adjacent Span Count</source>
        <translation>Nb écarts adjacents</translation>
    </message>
    <message>
        <source>Sum of R[3]</source>
        <translation>Somme R[3]</translation>
    </message>
    <message>
        <source>Sum of R[4]</source>
        <translation>Somme R[4]</translation>
    </message>
    <message>
        <source>Sum of R[5]</source>
        <translation>Somme R[5]</translation>
    </message>
    <message>
        <source>Sum of R[6]</source>
        <translation>Somme R[6]</translation>
    </message>
    <message>
        <source>Sum of R[10]</source>
        <translation>Somme R[10]</translation>
    </message>
    <message>
        <source>  Same Units  </source>
        <translation>  Mêmes finales  </translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nb</translation>
    </message>
    <message>
        <source>Group Count</source>
        <translation>Nb groupes</translation>
    </message>
    <message>
        <source>  Serial Num  </source>
        <translation>  Consécutifs  </translation>
    </message>
    <message>
        <source>Bouns</source>
        <translation>Compl.</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Compl.</translation>
    </message>
    <message>
        <source>2nd Drum</source>
        <translation>2e urne</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Sorties</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Probabilité</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Différence</translation>
    </message>
    <message>
        <source>AverageMiss</source>
        <translation>Retard moy.</translation>
    </message>
    <message>
        <source>MaxMiss</source>
        <translation>Retard max</translation>
    </message>
    <message>
        <source>LastMiss</source>
        <translation>Retard préc.</translation>
    </message>
    <message>
        <source>NowMiss</source>
        <translation>Retard act.</translation>
    </message>
    <message>
        <source>z</source>
        <translation>z</translation>
    </message>
    <message>
        <source>p</source>
        <translation>p</translation>
    </message>
    <message>
        <source>Adjusted p</source>
        <translation>p ajusté</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Paire</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Attendu</translation>
    </message>
    <message>
        <source>Triple</source>
        <translation>Triplet</translation>
    </message>
    <message>
        <source>%1 - Numbers Statistic Graph (%2~%3)</source>
        <translation>%1 - Statistique des numéros (%2~%3)</translation>
    </message>
    <message>
        <source>%1 - Odd Count Statistic Graph (%2~%3)</source>
        <translation>%1 - Statistique des impairs (%2~%3)</translation>
    </message>
    <message>
        <source>%1 - Big Count Statistic Graph (%2~%3)</source>
        <translation>%1 - Statistique des hauts (%2~%3)</translation>
    </message>
    <message>
        <source>%1 - Prime Count Statistic Graph (%2~%3)</source>
        <translation>%1 - Statistique des premiers (%2~%3)</translation>
    </message>
    <message>
        <source>%1 - 012 Type Statistic Graph (%2~%3)</source>
        <translation>%1 - Statistique des types 012 (%2~%3)</translation>
    </message>
    <message>
        <source>%1 - Small/Middle/Large Statistic Graph (%2~%3)</source>
        <translation>%1 - Stat. petits/moyens/grands (%2~%3)</translation>
    </message>
    <message>
        <source>%1 - Max Span Statistic Graph (%2~%3)</source>
        <translation>%1 - Statistique de l&apos;écart max (%2~%3)</translation>
    </message>
    <message>
        <source>%1 - AC Value Statistic Graph (%2~%3)</source>
        <translation>%1 - Statistique de la valeur AC (%2~%3)</translation>
    </message>
    <message>
        <source>Real</source>
        <translation>Réel</translation>
    </message>
    <message>
        <source>Real Count</source>
        <translation>Nombre réel</translation>
    </message>
    <message>
        <source>Expected Count</source>
        <translation>Nombre attendu</translation>
    </message>
    <message>
        <source>%1/Page</source>
        <translation>%1/page</translation>
    </message>
    <message>
        <source>Min. Number</source>
        <translation>Numéro min.</translation>
    </message>
    <message>
        <source>2nd Min. Number</source>
        <translation>2e numéro min.</translation>
    </message>
    <message>
        <source>Middle Number</source>
        <translation>Numéro du milieu</translation>
    </message>
    <message>
        <source>2nd Max. Number</source>
        <translation>2e numéro max.</translation>
    </message>
    <message>
        <source>Max. Number</source>
        <translation>Numéro max.</translation>
    </message>
    <message>
        <source>3rd Min. Number</source>
        <translation>3e numéro min.</translation>
    </message>
    <message>
        <source>3rd Max. Number</source>
        <translation>3e numéro max.</translation>
    </message>
    <message>
        <source>0 Type Count</source>
        <translation>Nb type 0</translation>
    </message>
    <message>
        <source>1 Type Count</source>
        <translation>Nb type 1</translation>
    </message>
    <message>
        <source>2 Type Count</source>
        <translation>Nb type 2</translation>
    </message>
    <message>
        <source>Large Count</source>
        <translation>Nb grands</translation>
    </message>
    <message>
        <source>Middle Count</source>
        <translation>Nb moyens</translation>
    </message>
    <message>
        <source>Small Count</source>
        <translation>Nb petits</translation>
    </message>
    <message>
        <source>%1 - Numbers Trendline</source>
        <translation>%1 - Tendance des numéros</translation>
    </message>
    <message>
        <source>%1 - Sum Trendline</source>
        <translation>%1 - Tendance de la somme</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Somme</translation>
    </message>
    <message>
        <source>%1 - Average Trendline</source>
        <translation>%1 - Tendance de la moyenne</translation>
    </message>
    <message>
        <source>%1 - Max. Span Trendline</source>
        <translation>%1 - Tendance de l&apos;écart max.</translation>
    </message>
    <message>
        <source>%1 - Serial Number Trendline</source>
        <translation>%1 - Tendance des consécutifs</translation>
    </message>
    <message>
        <source>Pink: Serial Num Count</source>
        <translation>Rose&#xa0;: nb consécutifs</translation>
    </message>
    <message>
        <source>Green: Serial Num Group</source>
        <translation>Vert&#xa0;: groupes consécutifs</translation>
    </message>
    <message>
        <source>Serial Num Count</source>
        <translation>Nb consécutifs</translation>
    </message>
    <message>
        <source>Serial Num Group</source>
        <translation>Groupes consécutifs</translation>
    </message>
    <message>
        <source>%1 - Same Units Number Trendlines</source>
        <translation>%1 - Tendances des mêmes finales</translation>
    </message>
    <message>
        <source>Purple: Same Units Count</source>
        <translation>Violet&#xa0;: nb mêmes finales</translation>
    </message>
    <message>
        <source>Orange: Same Units Group</source>
        <translation>Orange&#xa0;: groupes mêmes finales</translation>
    </message>
    <message>
        <source>Same Units Count</source>
        <translation>Nb mêmes finales</translation>
    </message>
    <message>
        <source>Same Units Group</source>
        <translation>Groupes mêmes finales</translation>
    </message>
    <message>
        <source>%1 - Sum Units Trendline</source>
        <translation>%1 - Tendance de la finale de la somme</translation>
    </message>
    <message>
        <source>%1 - AC Value Trendline</source>
        <translation>%1 - Tendance de la valeur AC</translation>
    </message>
    <message>
        <source>AC Value</source>
        <translation>Valeur AC</translation>
    </message>
    <message>
        <source>%1 - Odd Count Trendline</source>
        <translation>%1 - Tendance du nombre d&apos;impairs</translation>
    </message>
    <message>
        <source>%1 - Big Count Trendline</source>
        <translation>%1 - Tendance du nombre de hauts</translation>
    </message>
    <message>
        <source>%1 - Prime Count Trendline</source>
        <translation>%1 - Tendance du nombre de premiers</translation>
    </message>
    <message>
        <source>%1 - 012 Type Count Trendline</source>
        <translation>%1 - Tendance des nombres par type 012</translation>
    </message>
    <message>
        <source>Red: 0 Type Count</source>
        <translation>Rouge&#xa0;: nb type 0</translation>
    </message>
    <message>
        <source>Blue: 1 Type Count</source>
        <translation>Bleu&#xa0;: nb type 1</translation>
    </message>
    <message>
        <source>Green: 2 Type Count</source>
        <translation>Vert&#xa0;: nb type 2</translation>
    </message>
    <message>
        <source>%1 - Small/Middle/Large Count Trendline</source>
        <translation>%1 - Tendance des nombres petits/moyens/grands</translation>
    </message>
    <message>
        <source>Red: Large Count</source>
        <translation>Rouge&#xa0;: nb grands</translation>
    </message>
    <message>
        <source>Blue: Middle Count</source>
        <translation>Bleu&#xa0;: nb moyens</translation>
    </message>
    <message>
        <source>Green: Small Count</source>
        <translation>Vert&#xa0;: nb petits</translation>
    </message>
    <message>
        <source>%1 - Adjacent Span Count Trendline</source>
        <translation>%1 - Tendance du nombre d&apos;écarts adjacents</translation>
    </message>
    <message>
        <source>%1 - Max. Adjacent Span Trendline</source>
        <translation>%1 - Tendance de l&apos;écart adjacent max.</translation>
    </message>
    <message>
        <source>%1 - Min. Adjacent Span Trendline</source>
        <translation>%1 - Tendance de l&apos;écart adjacent min.</translation>
    </message>
    <message>
        <source>%1 - Sum of Remainder[3] Trendline</source>
        <translation>%1 - Tendance de la somme des restes[3]</translation>
    </message>
    <message>
        <source>Sum of Remainder[3]</source>
        <translation>Somme des restes[3]</translation>
    </message>
    <message>
        <source>%1 - Sum of Remainder[4] Trendline</source>
        <translation>%1 - Tendance de la somme des restes[4]</translation>
    </message>
    <message>
        <source>Sum of Remainder[4]</source>
        <translation>Somme des restes[4]</translation>
    </message>
    <message>
        <source>%1 - Sum of Remainder[5] Trendline</source>
        <translation>%1 - Tendance de la somme des restes[5]</translation>
    </message>
    <message>
        <source>Sum of Remainder[5]</source>
        <translation>Somme des restes[5]</translation>
    </message>
    <message>
        <source>%1 - Sum of Remainder[6] Trendline</source>
        <translation>%1 - Tendance de la somme des restes[6]</translation>
    </message>
    <message>
        <source>Sum of Remainder[6]</source>
        <translation>Somme des restes[6]</translation>
    </message>
    <message>
        <source>%1 - Sum of Remainder[10] Trendline</source>
        <translation>%1 - Tendance de la somme des restes[10]</translation>
    </message>
    <message>
        <source>Sum of Remainder[10]</source>
        <translation>Somme des restes[10]</translation>
    </message>
    <message>
        <source>Sum of Numbers</source>
        <translation>Somme des numéros</translation>
    </message>
    <message>
        <source>Same Units Num</source>
        <translation>Mêmes finales</translation>
    </message>
    <message>
        <source>Small/Middle/Large</source>
        <translation>Petits/Moyens/Grands</translation>
    </message>
    <message>
        <source>Max. Adjacent  Span</source>
        <translation>Écart adjacent max.</translation>
    </message>
    <message>
        <source>Base Analysis</source>
        <translation>Analyse de base</translation>
    </message>
    <message>
        <source>Big/Small</source>
        <translation>Hauts/Bas</translation>
    </message>
    <message>
        <source>Odd/Even</source>
        <translation>Impairs/Pairs</translation>
    </message>
    <message>
        <source>Adjacent Span</source>
        <translation>Écart adjacent</translation>
    </message>
    <message>
        <source>Sum of Remainder[N]</source>
        <translation>Somme des restes[N]</translation>
    </message>
    <message>
        <source>Num Units</source>
        <translation>Finales</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Paires</translation>
    </message>
    <message>
        <source>Triples</source>
        <translation>Triplets</translation>
    </message>
    <message>
        <source>Companions</source>
        <translation>Compagnons</translation>
    </message>
    <message>
        <source>Second Drum</source>
        <translation>Deuxième urne</translation>
    </message>
    <message>
        <source>Second Drum Pairs</source>
        <translation>Paires 2e urne</translation>
    </message>
    <message>
        <source>Filter Option</source>
        <translation>Option de filtre</translation>
    </message>
    <message>
        <source>Draws Removed</source>
        <translation>Tirages retirés</translation>
    </message>
    <message>
        <source>Combinations Removed</source>
        <translation>Combinaisons retirées</translation>
    </message>
    <message>
        <source>Tier</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Ways</source>
        <translation>Cas</translation>
    </message>
    <message>
        <source>1 in</source>
        <translation>1 sur</translation>
    </message>
    <message>
        <source>Prize</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Expected value</source>
        <translation>Espérance</translation>
    </message>
    <message>
        <source>Tickets</source>
        <translation>Grilles</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleur</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gagné</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Draws</source>
        <translation>Tirages</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Stored</source>
        <translation>Tirés</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Solde</translation>
    </message>
    <message>
        <source>Balance after each draw</source>
        <translation>Solde après chaque tirage</translation>
    </message>
</context>
<context>
    <name>Backtest</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>All options: kept</source>
        <translation>Toutes les options&#xa0;: gardés</translation>
    </message>
    <message>
        <source>Kept draws / chance</source>
        <translation>Tirages gardés / hasard</translation>
    </message>
</context>
<context>
    <name>BundledHelp</name>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Le dossier %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>Impossible d&apos;écrire le fichier %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>CatalogueEntry</name>
    <message>
        <source>The short name %1 is not 1 to %2 letters, digits and underscores starting with a letter.</source>
        <translation>Le nom court %1 n&apos;est pas formé de 1 à %2 lettres, chiffres et traits de soulignement commençant par une lettre.</translation>
    </message>
    <message>
        <source>The short name %1 starts as the names of the program&apos;s own tables do (kw_, sqlite_).</source>
        <translation>Le nom court %1 commence comme les noms des tables propres au programme (kw_, sqlite_).</translation>
    </message>
    <message>
        <source>The short name %1 is taken: %2 has it.</source>
        <translation>Le nom court %1 est déjà pris&#xa0;: %2 le porte.</translation>
    </message>
    <message>
        <source>The game has no name.</source>
        <translation>Le jeu n&apos;a pas de nom.</translation>
    </message>
    <message>
        <source>The name %1 is taken: %2 has it.</source>
        <translation>Le nom %1 est déjà pris&#xa0;: %2 le porte.</translation>
    </message>
    <message>
        <source>No game can have this shape: %1.</source>
        <translation>Aucun jeu ne peut avoir cette structure&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>CountWord</name>
    <message>
        <source>no</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>one</source>
        <translation>un</translation>
    </message>
    <message>
        <source>two</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sept</translation>
    </message>
</context>
<context>
    <name>DrawCheck</name>
    <message>
        <source>%1: %2 stored draws are damaged and left out: %3; and %4 more</source>
        <translation>%1&#xa0;: %2 tirages enregistrés sont endommagés et écartés&#xa0;: %3&#xa0;; et %4 de plus</translation>
    </message>
    <message>
        <source>%1: %2 stored draw is damaged and left out: %3</source>
        <translation>%1&#xa0;: %2 tirage enregistré est endommagé et écarté&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1: %2 stored draws are damaged and left out: %3</source>
        <translation>%1&#xa0;: %2 tirages enregistrés sont endommagés et écartés&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>DrawGap</name>
    <message>
        <source>No draws between %1 and %2: about %3 is missing. Import a file that holds them to fill the gap.</source>
        <translation>Aucun tirage entre le %1 et le %2&#xa0;: il en manque environ %3. Importez un fichier qui les contient pour combler le vide.</translation>
    </message>
    <message>
        <source>No draws between %1 and %2: about %3 are missing. Import a file that holds them to fill the gap.</source>
        <translation>Aucun tirage entre le %1 et le %2&#xa0;: il en manque environ %3. Importez un fichier qui les contient pour combler le vide.</translation>
    </message>
</context>
<context>
    <name>DrawImport</name>
    <message>
        <source>1 draw</source>
        <translation>1 tirage</translation>
    </message>
    <message>
        <source>%L1 draws</source>
        <translation>%L1 tirages</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Impossible de lire le fichier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: %2; nothing was imported.</source>
        <translation>%1&#xa0;: %2&#xa0;; rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>Imported %1 into %2; skipped %3 already stored.</source>
        <translation>Importation dans %2&#xa0;: %1&#xa0;; déjà enregistrés et ignorés&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Imported %1 into %2.</source>
        <translation>Importation dans %2&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Import Draws</source>
        <translation>Importer des tirages</translation>
    </message>
    <message>
        <source>Draw files (*.csv);;All files (*)</source>
        <translation>Fichiers de tirages (*.csv);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>ExternalOpener</name>
    <message>
        <source>No program on this computer opens %1. Open it in a web browser or mail program by hand.</source>
        <translation>Aucun programme de cet ordinateur n&apos;ouvre %1. Ouvrez-le vous-même dans un navigateur web ou un logiciel de courriel.</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>A file already exists there. 
Do you really want to replace it?  </source>
        <translation>Un fichier existe déjà à cet endroit. 
Voulez-vous vraiment le remplacer&#xa0;?  </translation>
    </message>
</context>
<context>
    <name>FilterRows</name>
    <message>
        <source>Odd Count</source>
        <translation>Nb impairs</translation>
    </message>
    <message>
        <source>Odd Count Option</source>
        <translation>Option Nb impairs</translation>
    </message>
    <message>
        <source>How many of the six numbers are odd (0 to 6).</source>
        <translation>Combien des six numéros sont impairs (0 à 6).</translation>
    </message>
    <message>
        <source>Big Count</source>
        <translation>Nb hauts</translation>
    </message>
    <message>
        <source>Big Count Option</source>
        <translation>Option Nb hauts</translation>
    </message>
    <message>
        <source>How many of the six numbers are big: in the upper half of the game&apos;s numbers (25 to 49 in a game of 49).</source>
        <translation>Combien des six numéros sont hauts, dans la moitié supérieure des numéros du jeu (25 à 49 dans un jeu de 49).</translation>
    </message>
    <message>
        <source>Prime Count</source>
        <translation>Nb premiers</translation>
    </message>
    <message>
        <source>Prime Count Option</source>
        <translation>Option Nb premiers</translation>
    </message>
    <message>
        <source>How many of the six numbers are primes, 1 counted as one (1, 2, 3, 5, 7, 11, 13 ...).</source>
        <translation>Combien des six numéros sont premiers, 1 compté comme tel (1, 2, 3, 5, 7, 11, 13 ...).</translation>
    </message>
    <message>
        <source>Max. Number</source>
        <translation>Numéro max.</translation>
    </message>
    <message>
        <source>Max. Number Option</source>
        <translation>Option Numéro max.</translation>
    </message>
    <message>
        <source>The largest of the six numbers.</source>
        <translation>Le plus grand des six numéros.</translation>
    </message>
    <message>
        <source>Min. Number</source>
        <translation>Numéro min.</translation>
    </message>
    <message>
        <source>Min. Number Option</source>
        <translation>Option Numéro min.</translation>
    </message>
    <message>
        <source>The smallest of the six numbers.</source>
        <translation>Le plus petit des six numéros.</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Somme</translation>
    </message>
    <message>
        <source>Sum Option</source>
        <translation>Option Somme</translation>
    </message>
    <message>
        <source>The sum of the six numbers: 120-180 keeps the sums from 120 to 180.</source>
        <translation>La somme des six numéros&#xa0;: 120-180 garde les sommes de 120 à 180.</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Average Option</source>
        <translation>Option Moyenne</translation>
    </message>
    <message>
        <source>The average of the six numbers, rounded to a whole number.</source>
        <translation>La moyenne des six numéros, arrondie à l&apos;entier.</translation>
    </message>
    <message>
        <source>Max. Span</source>
        <translation>Écart max.</translation>
    </message>
    <message>
        <source>Max. Span Option</source>
        <translation>Option Écart max.</translation>
    </message>
    <message>
        <source>The largest of the six numbers less the smallest.</source>
        <translation>Le plus grand des six numéros moins le plus petit.</translation>
    </message>
    <message>
        <source>Serial Num Count</source>
        <translation>Nb consécutifs</translation>
    </message>
    <message>
        <source>Serial Number Count Option</source>
        <translation>Option Nb consécutifs</translation>
    </message>
    <message>
        <source>How many of the six numbers have a neighbour one apart among them: 5 6 7 and 20 21 give 5.</source>
        <translation>Combien des six numéros ont un voisin immédiat parmi eux&#xa0;: 5 6 7 et 20 21 donnent 5.</translation>
    </message>
    <message>
        <source>Same Units Count</source>
        <translation>Nb mêmes finales</translation>
    </message>
    <message>
        <source>Same Units Count Option</source>
        <translation>Option Nb mêmes finales</translation>
    </message>
    <message>
        <source>How many of the six numbers share their last digit with another of them: 3 13 23 give 3.</source>
        <translation>Combien des six numéros partagent leur dernier chiffre avec un autre d&apos;entre eux&#xa0;: 3 13 23 donnent 3.</translation>
    </message>
    <message>
        <source>Serial Num Group</source>
        <translation>Gr. consécutifs</translation>
    </message>
    <message>
        <source>Serial Number Group Count Option</source>
        <translation>Option Nb groupes consécutifs</translation>
    </message>
    <message>
        <source>How many runs of consecutive numbers the six hold: 5 6 7 and 20 21 are 2 runs.</source>
        <translation>Combien de suites de numéros consécutifs contiennent les six&#xa0;: 5 6 7 et 20 21 font 2 suites.</translation>
    </message>
    <message>
        <source>Same Units Group</source>
        <translation>Gr. mêmes finales</translation>
    </message>
    <message>
        <source>Same Units Group Count Option</source>
        <translation>Option Nb groupes mêmes finales</translation>
    </message>
    <message>
        <source>How many last digits are shared by two or more of the six numbers: 3 13 and 7 27 give 2.</source>
        <translation>Combien de derniers chiffres sont partagés par deux des six numéros ou plus&#xa0;: 3 13 et 7 27 donnent 2.</translation>
    </message>
    <message>
        <source>AC Value</source>
        <translation>Valeur AC</translation>
    </message>
    <message>
        <source>AC Value Option</source>
        <translation>Option Valeur AC</translation>
    </message>
    <message>
        <source>Arithmetic complexity: how many different differences the 15 pairs of the six numbers have, less 5 (0 to 10).</source>
        <translation>Complexité arithmétique&#xa0;: le nombre de différences distinctes des 15 paires des six numéros, moins 5 (0 à 10).</translation>
    </message>
    <message>
        <source>Max. Adjacent Span</source>
        <translation>Écart adj. max.</translation>
    </message>
    <message>
        <source>Max. Adjacent Span Option</source>
        <translation>Option Écart adjacent max.</translation>
    </message>
    <message>
        <source>The largest gap between two numbers next to each other, the six in ascending order.</source>
        <translation>Le plus grand écart entre deux numéros voisins, les six rangés dans l&apos;ordre croissant.</translation>
    </message>
    <message>
        <source>Min. Adjacent Span</source>
        <translation>Écart adj. min.</translation>
    </message>
    <message>
        <source>Min. Adjacent Span Option</source>
        <translation>Option Écart adjacent min.</translation>
    </message>
    <message>
        <source>The smallest gap between two numbers next to each other, the six in ascending order.</source>
        <translation>Le plus petit écart entre deux numéros voisins, les six rangés dans l&apos;ordre croissant.</translation>
    </message>
    <message>
        <source>Adjacent Span Count</source>
        <translation>Nb écarts adj.</translation>
    </message>
    <message>
        <source>Adjacent Span Count Option</source>
        <translation>Option Nb écarts adjacents</translation>
    </message>
    <message>
        <source>How many different gaps the five pairs of numbers next to each other have (1 to 5).</source>
        <translation>Combien d&apos;écarts différents ont les cinq paires de numéros voisins (1 à 5).</translation>
    </message>
    <message>
        <source>0/012 Count</source>
        <translation>Nb 0/012</translation>
    </message>
    <message>
        <source>0 Type Count Option</source>
        <translation>Option Nb type 0</translation>
    </message>
    <message>
        <source>How many of the six numbers leave 0 when divided by 3: 3, 6, 9 ...</source>
        <translation>Combien des six numéros ont un reste de 0 dans la division par 3&#xa0;: 3, 6, 9 ...</translation>
    </message>
    <message>
        <source>1/012 Count</source>
        <translation>Nb 1/012</translation>
    </message>
    <message>
        <source>1 Type Count Option</source>
        <translation>Option Nb type 1</translation>
    </message>
    <message>
        <source>How many of the six numbers leave 1 when divided by 3: 1, 4, 7 ...</source>
        <translation>Combien des six numéros ont un reste de 1 dans la division par 3&#xa0;: 1, 4, 7 ...</translation>
    </message>
    <message>
        <source>2/012 Count</source>
        <translation>Nb 2/012</translation>
    </message>
    <message>
        <source>2 Type Count Option</source>
        <translation>Option Nb type 2</translation>
    </message>
    <message>
        <source>How many of the six numbers leave 2 when divided by 3: 2, 5, 8 ...</source>
        <translation>Combien des six numéros ont un reste de 2 dans la division par 3&#xa0;: 2, 5, 8 ...</translation>
    </message>
    <message>
        <source>Sum of R[3]</source>
        <translation>Somme R[3]</translation>
    </message>
    <message>
        <source>Sum of Remainder[3] Option</source>
        <translation>Option Somme des restes[3]</translation>
    </message>
    <message>
        <source>The sum of what each of the six numbers leaves when divided by 3.</source>
        <translation>La somme des restes des six numéros dans la division par 3.</translation>
    </message>
    <message>
        <source>Sum of R[4]</source>
        <translation>Somme R[4]</translation>
    </message>
    <message>
        <source>Sum of Remainder[4] Option</source>
        <translation>Option Somme des restes[4]</translation>
    </message>
    <message>
        <source>The sum of what each of the six numbers leaves when divided by 4.</source>
        <translation>La somme des restes des six numéros dans la division par 4.</translation>
    </message>
    <message>
        <source>Sum of R[5]</source>
        <translation>Somme R[5]</translation>
    </message>
    <message>
        <source>Sum of Remainder[5] Option</source>
        <translation>Option Somme des restes[5]</translation>
    </message>
    <message>
        <source>The sum of what each of the six numbers leaves when divided by 5.</source>
        <translation>La somme des restes des six numéros dans la division par 5.</translation>
    </message>
    <message>
        <source>Sum of R[6]</source>
        <translation>Somme R[6]</translation>
    </message>
    <message>
        <source>Sum of Remainder[6] Option</source>
        <translation>Option Somme des restes[6]</translation>
    </message>
    <message>
        <source>The sum of what each of the six numbers leaves when divided by 6.</source>
        <translation>La somme des restes des six numéros dans la division par 6.</translation>
    </message>
    <message>
        <source>Sum of R[10]</source>
        <translation>Somme R[10]</translation>
    </message>
    <message>
        <source>Sum of Remainder[10] Option</source>
        <translation>Option Somme des restes[10]</translation>
    </message>
    <message>
        <source>The sum of the last digits of the six numbers.</source>
        <translation>La somme des derniers chiffres des six numéros.</translation>
    </message>
    <message>
        <source>L/SML Count</source>
        <translation>Nb G/PMG</translation>
    </message>
    <message>
        <source>Large (SML) Count Option</source>
        <translation>Option Nb grands (PMG)</translation>
    </message>
    <message>
        <source>How many of the six numbers are large: in the top third of the game&apos;s numbers (34 to 49 in a game of 49).</source>
        <translation>Combien des six numéros sont grands, dans le tiers supérieur des numéros du jeu (34 à 49 dans un jeu de 49).</translation>
    </message>
    <message>
        <source>M/SML Count</source>
        <translation>Nb M/PMG</translation>
    </message>
    <message>
        <source>Middle (SML) Count Option</source>
        <translation>Option Nb moyens (PMG)</translation>
    </message>
    <message>
        <source>How many of the six numbers are middle: in the middle third of the game&apos;s numbers (17 to 33 in a game of 49).</source>
        <translation>Combien des six numéros sont moyens, dans le tiers central des numéros du jeu (17 à 33 dans un jeu de 49).</translation>
    </message>
    <message>
        <source>S/SML Count</source>
        <translation>Nb P/PMG</translation>
    </message>
    <message>
        <source>Small (SML) Count Option</source>
        <translation>Option Nb petits (PMG)</translation>
    </message>
    <message>
        <source>How many of the six numbers are small: in the bottom third of the game&apos;s numbers (1 to 16 in a game of 49).</source>
        <translation>Combien des six numéros sont petits, dans le tiers inférieur des numéros du jeu (1 à 16 dans un jeu de 49).</translation>
    </message>
    <message>
        <source>Sum Units</source>
        <translation>Finale somme</translation>
    </message>
    <message>
        <source>Sum Units Option</source>
        <translation>Option Finale somme</translation>
    </message>
    <message>
        <source>The last digit of the sum of the six numbers.</source>
        <translation>Le dernier chiffre de la somme des six numéros.</translation>
    </message>
    <message>
        <source>Adv Numbers</source>
        <translation>Num. avancés</translation>
    </message>
    <message>
        <source>Advanced Numbers Option</source>
        <translation>Option Numéros avancés</translation>
    </message>
    <message>
        <source>Groups of numbers you choose, each with how many of them a combination must hold: 03,11,25|2-3 asks for two or three of 3, 11 and 25.</source>
        <translation>Des groupes de numéros de votre choix, chacun avec le nombre de ses numéros qu&apos;une combinaison doit contenir&#xa0;: 03,11,25|2-3 demande deux ou trois des numéros 3, 11 et 25.</translation>
    </message>
    <message>
        <source>Delete Past Num(=6)</source>
        <translation>Suppr. passés(=6)</translation>
    </message>
    <message>
        <source>Removes the combinations that are one of the latest draws (as many as Latest says).</source>
        <translation>Retire les combinaisons qui sont l&apos;un des derniers tirages (autant que l&apos;indique Derniers).</translation>
    </message>
    <message>
        <source>Delete Past Num(&gt;=5)</source>
        <translation>Suppr. passés(&gt;=5)</translation>
    </message>
    <message>
        <source>Removes the combinations that share 5 or more numbers with one of the latest draws.</source>
        <translation>Retire les combinaisons qui ont 5 numéros ou plus en commun avec l&apos;un des derniers tirages.</translation>
    </message>
    <message>
        <source>Delete Past Num(&gt;=4)</source>
        <translation>Suppr. passés(&gt;=4)</translation>
    </message>
    <message>
        <source>Removes the combinations that share 4 or more numbers with one of the latest draws.</source>
        <translation>Retire les combinaisons qui ont 4 numéros ou plus en commun avec l&apos;un des derniers tirages.</translation>
    </message>
    <message>
        <source>Delete Past Num(&gt;=3)</source>
        <translation>Suppr. passés(&gt;=3)</translation>
    </message>
    <message>
        <source>Removes the combinations that share 3 or more numbers with one of the latest draws.</source>
        <translation>Retire les combinaisons qui ont 3 numéros ou plus en commun avec l&apos;un des derniers tirages.</translation>
    </message>
    <message>
        <source>Number Units</source>
        <translation>Finales</translation>
    </message>
    <message>
        <source>Number Units Option</source>
        <translation>Option Finales</translation>
    </message>
    <message>
        <source>Last digits: for a set of digits, how many different ones of them the last digits of the six numbers may show. 1,3,5|0 keeps the combinations without a number ending in 1, 3 or 5.</source>
        <translation>Derniers chiffres&#xa0;: pour un ensemble de chiffres, combien de chiffres différents de cet ensemble les derniers chiffres des six numéros peuvent montrer. 1,3,5|0 garde les combinaisons sans numéro finissant par 1, 3 ou 5.</translation>
    </message>
    <message>
        <source>Second Drum</source>
        <translation>Deuxième urne</translation>
    </message>
    <message>
        <source>Second Drum Option</source>
        <translation>Option Deuxième urne</translation>
    </message>
    <message>
        <source>The second drum&apos;s numbers a ticket may hold: a ticket stays when all its numbers of the second drum are in the list.</source>
        <translation>Les numéros de la deuxième urne qu&apos;une grille peut contenir&#xa0;: une grille reste quand tous ses numéros de la deuxième urne sont dans la liste.</translation>
    </message>
    <message>
        <source>Delete Past Num(=%1)</source>
        <translation>Suppr. passés(=%1)</translation>
    </message>
    <message>
        <source>Delete Past Num(&gt;=%1)</source>
        <translation>Suppr. passés(&gt;=%1)</translation>
    </message>
    <message>
        <source>Removes the combinations that share %1 or more numbers with one of the latest draws.</source>
        <translation>Retire les combinaisons qui ont %1 numéros ou plus en commun avec l&apos;un des derniers tirages.</translation>
    </message>
</context>
<context>
    <name>Filtration</name>
    <message>
        <source>The result is empty: make combinations with Select &gt;&gt; first.</source>
        <translation>Le résultat est vide&#xa0;: créez d&apos;abord des combinaisons avec Sélectionner &gt;&gt;.</translation>
    </message>
    <message>
        <source>You haven&apos;t finished the first step. Please select numbers before you filter. </source>
        <translation>Vous n&apos;avez pas terminé la première étape. Veuillez choisir des numéros avant de filtrer. </translation>
    </message>
</context>
<context>
    <name>GameHistories</name>
    <message>
        <source>No draws yet: import or update</source>
        <translation>Aucun tirage pour l&apos;instant&#xa0;: importez ou mettez à jour</translation>
    </message>
</context>
<context>
    <name>InstanceLock</name>
    <message>
        <source>Kestrelwing is already open on this folder (process %1):
%2

Use that window, or close it before you start the program on this folder again.</source>
        <translation>Kestrelwing est déjà ouvert sur ce dossier (processus %1)&#xa0;:
%2

Utilisez cette fenêtre, ou fermez-la avant de relancer le programme sur ce dossier.</translation>
    </message>
    <message>
        <source>Kestrelwing is already open on this folder:
%1

Use that window, or close it before you start the program on this folder again.</source>
        <translation>Kestrelwing est déjà ouvert sur ce dossier&#xa0;:
%1

Utilisez cette fenêtre, ou fermez-la avant de relancer le programme sur ce dossier.</translation>
    </message>
</context>
<context>
    <name>LotterySet</name>
    <message>
        <source>No game is loaded.</source>
        <translation>Aucun jeu n&apos;est chargé.</translation>
    </message>
    <message>
        <source>The game %1 is no longer in the game catalogue of %2.</source>
        <translation>Le jeu %1 ne figure plus dans le catalogue des jeux de %2.</translation>
    </message>
    <message>
        <source>%1 has draws, so it keeps its shape: a game that draws another shape is a new game, to be added beside it.</source>
        <translation>%1 a des tirages, il garde donc sa structure&#xa0;: un jeu qui tire selon une autre structure est un nouveau jeu, à ajouter à côté.</translation>
    </message>
</context>
<context>
    <name>MainActions</name>
    <message>
        <source>Options (&amp;O)...</source>
        <translation>Options (&amp;O)...</translation>
    </message>
    <message>
        <source>My Lottery(&amp;M)</source>
        <translation>Ma loterie(&amp;M)</translation>
    </message>
    <message>
        <source>Analysis(&amp;A)</source>
        <translation>Analyse(&amp;A)</translation>
    </message>
    <message>
        <source>Filtration(&amp;F)</source>
        <translation>Filtrage(&amp;F)</translation>
    </message>
    <message>
        <source>Tools(&amp;T)</source>
        <translation>Outils(&amp;O)</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>Aide(&amp;E)</translation>
    </message>
    <message>
        <source>Lottery Set (&amp;L)</source>
        <translation>Choix de la loterie (&amp;L)</translation>
    </message>
    <message>
        <source>Edit Winning Number (&amp;N)</source>
        <translation>Numéros gagnants (&amp;N)</translation>
    </message>
    <message>
        <source>Import Draws (&amp;I)...</source>
        <translation>Importer des tirages (&amp;I)...</translation>
    </message>
    <message>
        <source>Import Official Results File (&amp;O)...</source>
        <translation>Importer un fichier de résultats officiels (&amp;O)...</translation>
    </message>
    <message>
        <source>Save (&amp;S)</source>
        <translation>Enregistrer (&amp;E)</translation>
    </message>
    <message>
        <source>Print Current View (&amp;N)</source>
        <translation>Imprimer la vue affichée (&amp;V)</translation>
    </message>
    <message>
        <source>Print All (&amp;A)</source>
        <translation>Tout imprimer (&amp;T)</translation>
    </message>
    <message>
        <source>Exit (&amp;E)</source>
        <translation>Quitter (&amp;Q)</translation>
    </message>
    <message>
        <source>Base Analysis (&amp;B)</source>
        <translation>Analyse de base (&amp;B)</translation>
    </message>
    <message>
        <source>Advanced Analysis (&amp;A)</source>
        <translation>Analyse avancée (&amp;A)</translation>
    </message>
    <message>
        <source>Statistical Analysis (&amp;S)</source>
        <translation>Analyse statistique (&amp;S)</translation>
    </message>
    <message>
        <source>Trendline Analysis (&amp;T)</source>
        <translation>Analyse de tendance (&amp;T)</translation>
    </message>
    <message>
        <source>Frequency Analysis (&amp;F)</source>
        <translation>Analyse de fréquence (&amp;F)</translation>
    </message>
    <message>
        <source>Filtration (&amp;F)</source>
        <translation>Filtrage (&amp;F)</translation>
    </message>
    <message>
        <source>Data Download (&amp;D)</source>
        <translation>Téléchargement des tirages (&amp;T)</translation>
    </message>
    <message>
        <source>Update from Official Results (&amp;U)...</source>
        <translation>Mise à jour des résultats officiels (&amp;M)...</translation>
    </message>
    <message>
        <source>My Tickets</source>
        <translation>Mes grilles</translation>
    </message>
    <message>
        <source>Odds...</source>
        <translation>Chances de gain...</translation>
    </message>
    <message>
        <source>Help (&amp;H)</source>
        <translation>Aide (&amp;A)</translation>
    </message>
    <message>
        <source>Our Web (&amp;W)</source>
        <translation>Notre site (&amp;S)</translation>
    </message>
    <message>
        <source>About (&amp;A)</source>
        <translation>À propos (&amp;P)</translation>
    </message>
    <message>
        <source>Print (&amp;P)</source>
        <translation>Imprimer (&amp;P)</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Lottery</source>
        <translation>Loterie</translation>
    </message>
    <message>
        <source>Lottery Set</source>
        <translation>Choix de la loterie</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Base Analysis</source>
        <translation>Analyse de base</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Avancée</translation>
    </message>
    <message>
        <source>Advanced Analysis</source>
        <translation>Analyse avancée</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Statistical Analysis</source>
        <translation>Analyse statistique</translation>
    </message>
    <message>
        <source>Trendline</source>
        <translation>Tendance</translation>
    </message>
    <message>
        <source>Trendline Analysis</source>
        <translation>Analyse de tendance</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Frequency Analysis</source>
        <translation>Analyse de fréquence</translation>
    </message>
    <message>
        <source>Filtration</source>
        <translation>Filtrage</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>Odds</name>
    <message>
        <source>One ticket of %1 on one draw.</source>
        <translation>Une grille de %1 sur un tirage.</translation>
    </message>
    <message>
        <source>The %1 tickets of %2 played together on one draw of %3: a tier&apos;s probability is the tickets expected in it, and that of Any prize the chance that at least one of them wins.</source>
        <translation>Les %1 grilles de %2 jouées ensemble sur un tirage de %3&#xa0;: la probabilité d&apos;un rang est le nombre de grilles attendues dans ce rang, et celle de Au moins un gain la chance qu&apos;au moins une d&apos;elles gagne.</translation>
    </message>
    <message>
        <source>No ticket price is set (My Tickets, Price and Prizes), so the return is not known.</source>
        <translation>Aucun prix de grille n&apos;est fixé (Mes grilles, Prix et gains), le retour n&apos;est donc pas connu.</translation>
    </message>
    <message>
        <source>The ticket costs %1 and wins %2 on average.</source>
        <translation>La grille coûte %1 et rapporte %2 en moyenne.</translation>
    </message>
    <message>
        <source>The tickets cost %1 and win %2 on average.</source>
        <translation>Les grilles coûtent %1 et rapportent %2 en moyenne.</translation>
    </message>
    <message>
        <source>A tier without a prize counts 0.</source>
        <translation>Un rang sans gain compte pour 0.</translation>
    </message>
    <message>
        <source>Any prize</source>
        <translation>Au moins un gain</translation>
    </message>
    <message>
        <source>Return per unit staked</source>
        <translation>Retour par unité misée</translation>
    </message>
</context>
<context>
    <name>OfficialFormat</name>
    <message>
        <source>BCLC Lotto 6/49 (649.csv 649.zip *.csv *.zip)</source>
        <translation>BCLC Lotto 6/49 (649.csv 649.zip *.csv *.zip)</translation>
    </message>
    <message>
        <source>UK National Lottery draw history (*.csv)</source>
        <translation>Historique des tirages de la UK National Lottery (*.csv)</translation>
    </message>
    <message>
        <source>CAIXA Mega-Sena results (*.json)</source>
        <translation>Résultats Mega-Sena de CAIXA (*.json)</translation>
    </message>
    <message>
        <source>Tattslotto results (*.csv)</source>
        <translation>Résultats Tattslotto (*.csv)</translation>
    </message>
    <message>
        <source>lotto.pl results (*.json)</source>
        <translation>Résultats lotto.pl (*.json)</translation>
    </message>
    <message>
        <source>Lotto Texas winning numbers (*.csv)</source>
        <translation>Numéros gagnants Lotto Texas (*.csv)</translation>
    </message>
    <message>
        <source>dhlottery Lotto 6/45 results (*.json)</source>
        <translation>Résultats dhlottery Lotto 6/45 (*.json)</translation>
    </message>
    <message>
        <source>New York State Powerball or Mega Millions winning numbers (*.csv)</source>
        <translation>Numéros gagnants Powerball ou Mega Millions de l&apos;État de New York (*.csv)</translation>
    </message>
    <message>
        <source>BCLC Lotto Max (LOTTOMAX.csv LOTTOMAX.zip *.csv *.zip)</source>
        <translation>BCLC Lotto Max (LOTTOMAX.csv LOTTOMAX.zip *.csv *.zip)</translation>
    </message>
    <message>
        <source>FDJ EuroMillions results (euromillions_*.csv euromillions_*.zip *.csv *.zip)</source>
        <translation>Résultats EuroMillions de la FDJ (euromillions_*.csv euromillions_*.zip *.csv *.zip)</translation>
    </message>
    <message>
        <source>CAIXA Mega-Sena workbook (Mega-Sena.xlsx *.xlsx)</source>
        <translation>Classeur Mega-Sena de CAIXA (Mega-Sena.xlsx *.xlsx)</translation>
    </message>
    <message>
        <source>CAIXA Mega-Sena old results page (D_MEGA.HTM D_megase.zip *.htm *.HTM *.zip)</source>
        <translation>Ancienne page de résultats Mega-Sena de CAIXA (D_MEGA.HTM D_megase.zip *.htm *.HTM *.zip)</translation>
    </message>
</context>
<context>
    <name>OfficialImport</name>
    <message>
        <source>Results files, format told by the content (%1)</source>
        <translation>Fichiers de résultats, format reconnu au contenu (%1)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>All files, format told by the content (*)</source>
        <translation>Tous les fichiers, format reconnu au contenu (*)</translation>
    </message>
    <message>
        <source>Import Official Results File</source>
        <translation>Importer un fichier de résultats officiels</translation>
    </message>
</context>
<context>
    <name>OfficialUpdate</name>
    <message>
        <source>%1; nothing was stored</source>
        <translation>%1&#xa0;; rien n&apos;a été enregistré</translation>
    </message>
    <message>
        <source>This is a %1 file. Switch to %2 to import it.</source>
        <translation>C&apos;est un fichier %1. Passez à %2 pour l&apos;importer.</translation>
    </message>
    <message>
        <source>This is a %1 file, and no game of the catalogue takes its results.</source>
        <translation>C&apos;est un fichier %1, et aucun jeu du catalogue n&apos;en prend les résultats.</translation>
    </message>
    <message>
        <source>up to date</source>
        <translation>à jour</translation>
    </message>
    <message>
        <source>added 1 draw</source>
        <translation>1 tirage ajouté</translation>
    </message>
    <message>
        <source>added %1 draws</source>
        <translation>%1 tirages ajoutés</translation>
    </message>
    <message>
        <source>the file is a web page, not results: save the results file the operator&apos;s page offers, not the page</source>
        <translation>le fichier est une page web, pas des résultats&#xa0;: enregistrez le fichier de résultats que propose la page de l&apos;opérateur, pas la page elle-même</translation>
    </message>
    <message>
        <source>the file is in none of the results formats (%1)</source>
        <translation>le fichier n&apos;est dans aucun des formats de résultats (%1)</translation>
    </message>
    <message>
        <source>not asked: the update was stopped</source>
        <translation>non demandé&#xa0;: la mise à jour a été arrêtée</translation>
    </message>
</context>
<context>
    <name>OptionFiles</name>
    <message>
        <source>This filter file is for a game of %1; the current game is %2.</source>
        <translation>Ce fichier de filtre est pour un jeu de %1&#xa0;; le jeu actuel est %2.</translation>
    </message>
    <message>
        <source>This file names no game on its second line: it is no selection or filter file of this program.</source>
        <translation>Ce fichier ne nomme aucun jeu sur sa deuxième ligne&#xa0;: ce n&apos;est pas un fichier de sélection ou de filtre de ce programme.</translation>
    </message>
    <message>
        <source>This file was saved for a game of numbers 1..%1, and the current game draws from 1..%2: open a file saved for this game.</source>
        <translation>Ce fichier a été enregistré pour un jeu de numéros 1..%1, et le jeu actuel tire dans 1..%2&#xa0;: ouvrez un fichier enregistré pour ce jeu.</translation>
    </message>
</context>
<context>
    <name>PanelOutput</name>
    <message>
        <source>Save Base Analysis</source>
        <translation>Enregistrer l&apos;analyse de base</translation>
    </message>
    <message>
        <source>Save Statistical Analysis</source>
        <translation>Enregistrer l&apos;analyse statistique</translation>
    </message>
    <message>
        <source>Save Trendline Analysis</source>
        <translation>Enregistrer l&apos;analyse de tendance</translation>
    </message>
    <message>
        <source>Save Frequency Analysis</source>
        <translation>Enregistrer l&apos;analyse de fréquence</translation>
    </message>
    <message>
        <source>Save Filter Result</source>
        <translation>Enregistrer le résultat du filtrage</translation>
    </message>
    <message>
        <source>Save Advanced Analysis</source>
        <translation>Enregistrer l&apos;analyse avancée</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>The report could not be printed on %1.</source>
        <translation>Le rapport n&apos;a pas pu être imprimé sur %1.</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
</context>
<context>
    <name>ResultGrid</name>
    <message>
        <source>Serial</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Drawings</source>
        <translation>Numéros</translation>
    </message>
</context>
<context>
    <name>Selection</name>
    <message>
        <source>The count of selected numbers shouldn&apos;t be less than %1. </source>
        <translation>Le nombre de numéros choisis ne doit pas être inférieur à %1. </translation>
    </message>
    <message>
        <source>Please select %1-%2 numbers when using a wheel.</source>
        <translation>Veuillez choisir de %1 à %2 numéros pour un réducteur.</translation>
    </message>
    <message>
        <source>The count of selected numbers of the second drum shouldn&apos;t be less than %1.</source>
        <translation>Le nombre de numéros choisis dans la deuxième urne ne doit pas être inférieur à %1.</translation>
    </message>
    <message>
        <source>The result holds fewer combinations than the number of random draws asked for.</source>
        <translation>Le résultat contient moins de combinaisons que le nombre de tirages au hasard demandé.</translation>
    </message>
    <message>
        <source>The golden-number condition is not valid.</source>
        <translation>La condition des numéros d&apos;or n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>Golden Num has no group of golden numbers yet. Press Set beside it to choose them, or choose All for every combination of the pool.</source>
        <translation>Num. d&apos;or n&apos;a pas encore de groupe de numéros d&apos;or. Cliquez sur Régler à côté pour les choisir, ou choisissez Tout pour chaque combinaison de la sélection.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Golden Num</source>
        <translation>Num. d&apos;or</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Hasard</translation>
    </message>
    <message>
        <source>Random Draws</source>
        <translation>Tirages au hasard</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Réducteur</translation>
    </message>
</context>
<context>
    <name>TicketPlaying</name>
    <message>
        <source>Recorded %1 for %2 from %3</source>
        <translation>%1 enregistrée(s) pour %2 à partir du %3</translation>
    </message>
    <message>
        <source>ticket</source>
        <translation>grille</translation>
    </message>
    <message>
        <source>tickets</source>
        <translation>grilles</translation>
    </message>
    <message>
        <source>1 draw</source>
        <translation>1 tirage</translation>
    </message>
    <message>
        <source>%1 draws</source>
        <translation>%1 tirages</translation>
    </message>
</context>
<context>
    <name>Tickets</name>
    <message>
        <source>%1+B%2</source>
        <translation>%1+C%2</translation>
    </message>
    <message>
        <source>%1+%2B%3</source>
        <translation>%1+%2C%3</translation>
    </message>
    <message>
        <source>%1 number</source>
        <translation>%1 numéro</translation>
    </message>
    <message>
        <source>%1 numbers</source>
        <translation>%1 numéros</translation>
    </message>
    <message>
        <source>%1 or %2 number</source>
        <translation>%1 ou %2 numéro</translation>
    </message>
    <message>
        <source>%1 or %2 numbers</source>
        <translation>%1 ou %2 numéros</translation>
    </message>
    <message>
        <source>%1 to %2 numbers</source>
        <translation>%1 à %2 numéros</translation>
    </message>
    <message>
        <source>%1 + bonus</source>
        <translation>%1 + complémentaire</translation>
    </message>
    <message>
        <source>%1 + %2 bonus numbers</source>
        <translation>%1 + %2 complémentaires</translation>
    </message>
    <message>
        <source>%1, none of the second drum</source>
        <translation>%1, aucun de la deuxième urne</translation>
    </message>
    <message>
        <source>%1 + %2 of the second drum</source>
        <translation>%1 + %2 de la deuxième urne</translation>
    </message>
    <message>
        <source>%1 holds more than %2 tickets, the most a set may hold; no ticket was recorded.</source>
        <translation>%1 contient plus de %2 grilles, le maximum d&apos;un lot&#xa0;; aucune grille n&apos;a été enregistrée.</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>Impossible d&apos;ouvrir %1</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Impossible de lire %1</translation>
    </message>
    <message>
        <source>%1 holds no ticket.</source>
        <translation>%1 ne contient aucune grille.</translation>
    </message>
    <message>
        <source>There is no ticket to record.</source>
        <translation>Il n&apos;y a aucune grille à enregistrer.</translation>
    </message>
    <message>
        <source>The draw date &quot;%1&quot; is not a date written yyyy-mm-dd.</source>
        <translation>La date de tirage « %1 » n&apos;est pas une date écrite aaaa-mm-jj.</translation>
    </message>
    <message>
        <source>Tickets are played for 1 to %1 draws, not %2.</source>
        <translation>Les grilles se jouent pour 1 à %1 tirages, pas %2.</translation>
    </message>
    <message>
        <source>A set of tickets holds at most %1 tickets, not %2; no ticket was recorded.</source>
        <translation>Un lot de grilles contient au plus %1 grilles, pas %2&#xa0;; aucune grille n&apos;a été enregistrée.</translation>
    </message>
    <message>
        <source>result file</source>
        <translation>fichier de résultat</translation>
    </message>
    <message>
        <source>Filtration result</source>
        <translation>résultat du filtrage</translation>
    </message>
    <message>
        <source>typed</source>
        <translation>saisies</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Balance of My Tickets</source>
        <translation>Solde de Mes grilles</translation>
    </message>
    <message>
        <source>Balance of My Tickets: %1</source>
        <translation>Solde de Mes grilles&#xa0;: %1</translation>
    </message>
    <message>
        <source>6, 5 + bonus, 5, 4 and 3 numbers</source>
        <translation>6, 5 + complémentaire, 5, 4 et 3 numéros</translation>
    </message>
    <message>
        <source>The draw date %1 lies before the first draw of %2, %3; no ticket was recorded.</source>
        <translation>La date de tirage %1 précède le premier tirage de %2, le %3&#xa0;; aucune grille n&apos;a été enregistrée.</translation>
    </message>
    <message>
        <source>These tickets would take the sums of the ticket book of %1 past %2, the most it can count; no ticket was recorded.</source>
        <translation>Ces grilles porteraient les sommes du carnet de grilles de %1 au-delà de %2, le maximum qu&apos;il peut compter&#xa0;; aucune grille n&apos;a été enregistrée.</translation>
    </message>
    <message>
        <source>The sums of the ticket book of %1 would go past %2, the most it can count: delete some of its sets, or lower the prizes.</source>
        <translation>Les sommes du carnet de grilles de %1 dépasseraient %2, le maximum qu&apos;il peut compter&#xa0;: supprimez certains de ses lots, ou baissez les gains.</translation>
    </message>
    <message>
        <source>The prize tiers of %1 do not fit %2, whose tickets cannot meet them all; nothing was saved.</source>
        <translation>Les rangs de gains de %1 ne conviennent pas à %2, dont les grilles ne peuvent pas tous les atteindre&#xa0;; rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>These prizes would take the sums of the ticket book of %1 past %2, the most it can count; the prizes were not changed.</source>
        <translation>Ces gains porteraient les sommes du carnet de grilles de %1 au-delà de %2, le maximum qu&apos;il peut compter&#xa0;; les gains n&apos;ont pas été modifiés.</translation>
    </message>
</context>
<context>
    <name>UserFiles</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the picture cannot be encoded</source>
        <translation>l&apos;image ne peut pas être encodée</translation>
    </message>
</context>
<context>
    <name>ValueField</name>
    <message>
        <source>%1 takes %2-%3 in this game: %4 is not one of them.</source>
        <translation>%1 prend %2-%3 dans ce jeu&#xa0;: %4 n&apos;en fait pas partie.</translation>
    </message>
    <message>
        <source>%1 takes %2-%3 in this game: %4 goes beyond them.</source>
        <translation>%1 prend %2-%3 dans ce jeu&#xa0;: %4 en sort.</translation>
    </message>
    <message>
        <source>%1: write %2, not %3.</source>
        <translation>%1&#xa0;: écrivez %2, pas %3.</translation>
    </message>
    <message>
        <source>%1: the range %2 runs backwards; write %3-%4.</source>
        <translation>%1&#xa0;: la plage %2 est à l&apos;envers&#xa0;; écrivez %3-%4.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be read. Write values and ranges joined by commas, such as 2,3 or 1,3,5-7.</source>
        <translation>%1&#xa0;: « %2 » est illisible. Écrivez des valeurs et des plages séparées par des virgules, comme 2,3 ou 1,3,5-7.</translation>
    </message>
</context>
<context>
    <name>WheelType</name>
    <message>
        <source>5 In 6</source>
        <translation>5 sur 6</translation>
    </message>
    <message>
        <source>4 In 6</source>
        <translation>4 sur 6</translation>
    </message>
    <message>
        <source>3 In 6</source>
        <translation>3 sur 6</translation>
    </message>
    <message>
        <source>4 In 5</source>
        <translation>4 sur 5</translation>
    </message>
    <message>
        <source>3 In 5</source>
        <translation>3 sur 5</translation>
    </message>
    <message>
        <source>6 In 7</source>
        <translation>6 sur 7</translation>
    </message>
    <message>
        <source>5 In 7</source>
        <translation>5 sur 7</translation>
    </message>
    <message>
        <source>4 In 7</source>
        <translation>4 sur 7</translation>
    </message>
</context>
<context>
    <name>WinningNumbers</name>
    <message>
        <source>%1 draws numbers of another shape than six of up to 60; its draws are entered in boxes, one for each number.</source>
        <translation>%1 tire des numéros d&apos;une autre structure que six parmi 60 au plus&#xa0;; ses tirages se saisissent dans des cases, une par numéro.</translation>
    </message>
</context>
<context>
    <name>kw::app::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Version : %1</source>
        <translation>Version&#xa0;: %1</translation>
    </message>
    <message>
        <source>Web :</source>
        <translation>Web&#xa0;:</translation>
    </message>
    <message>
        <source>E-Mail :</source>
        <translation>Courriel&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>kw::app::AddTicketsDialog</name>
    <message>
        <source>A result file:</source>
        <translation>Un fichier de résultat&#xa0;:</translation>
    </message>
    <message>
        <source>Typed numbers:</source>
        <translation>Numéros saisis&#xa0;:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Add Tickets</source>
        <translation>Ajouter des grilles</translation>
    </message>
    <message>
        <source>The Filtration result on show (%L1 tickets)</source>
        <translation>Le résultat du filtrage affiché (%L1 grilles)</translation>
    </message>
    <message>
        <source>The Filtration result on show (none)</source>
        <translation>Le résultat du filtrage affiché (aucun)</translation>
    </message>
    <message>
        <source>The tickets played:</source>
        <translation>Les grilles jouées&#xa0;:</translation>
    </message>
    <message>
        <source>Open Tickets</source>
        <translation>Ouvrir des grilles</translation>
    </message>
    <message>
        <source>Result files (*.txt);;Combination files (*)</source>
        <translation>Fichiers de résultat (*.txt);;Fichiers de combinaisons (*)</translation>
    </message>
    <message>
        <source>Choose the result file that holds the tickets.</source>
        <translation>Choisissez le fichier de résultat qui contient les grilles.</translation>
    </message>
    <message>
        <source>Type the numbers of a ticket and press Add.</source>
        <translation>Saisissez les numéros d&apos;une grille et cliquez sur Ajouter.</translation>
    </message>
</context>
<context>
    <name>kw::app::AdvancedPanel</name>
    <message>
        <source> Options </source>
        <translation> Options </translation>
    </message>
</context>
<context>
    <name>kw::app::BasePanel</name>
    <message>
        <source>Interval:</source>
        <translation>Intervalle&#xa0;:</translation>
    </message>
</context>
<context>
    <name>kw::app::CheckRangeDialog</name>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Du&#xa0;:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Au&#xa0;:</translation>
    </message>
    <message>
        <source>Check the result against the draws</source>
        <translation>Vérifier le résultat sur les tirages</translation>
    </message>
</context>
<context>
    <name>kw::app::CoverageOptionsDialog</name>
    <message>
        <source>Write the draws that no ticket matches in</source>
        <translation>Écrire les tirages qu&apos;aucune grille ne touche en</translation>
    </message>
    <message>
        <source>Wheel Coverage of Chosen Draws</source>
        <translation>Couverture sur des tirages choisis</translation>
    </message>
    <message>
        <source>numbers to a file</source>
        <translation>numéros dans un fichier</translation>
    </message>
    <message>
        <source>Measure the tickets on show on the draws inside the pool:</source>
        <translation>Mesurer les grilles affichées sur les tirages dans la sélection&#xa0;:</translation>
    </message>
</context>
<context>
    <name>kw::app::DateField</name>
    <message>
        <source>Pick the date from a calendar</source>
        <translation>Choisir la date dans un calendrier</translation>
    </message>
</context>
<context>
    <name>kw::app::DownloadDialog</name>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Data download</source>
        <translation>Téléchargement des tirages</translation>
    </message>
    <message>
        <source>Data Download</source>
        <translation>Téléchargement des tirages</translation>
    </message>
    <message>
        <source>Host1</source>
        <translation>Hôte1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Hôte&#xa0;:</translation>
    </message>
    <message>
        <source>Downloading ...</source>
        <translation>Téléchargement ...</translation>
    </message>
    <message>
        <source>Updating the database. Please wait.</source>
        <translation>Mise à jour de la base de données. Veuillez patienter.</translation>
    </message>
    <message>
        <source>Can&apos;t connect to the host. Please try later.</source>
        <translation>Impossible de joindre l&apos;hôte. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>No draw was added.</source>
        <translation>Aucun tirage n&apos;a été ajouté.</translation>
    </message>
    <message>
        <source>The draw before it was added.</source>
        <translation>Le tirage précédent a été ajouté.</translation>
    </message>
    <message>
        <source>The %L1 draws before it were added.</source>
        <translation>Les %L1 tirages précédents ont été ajoutés.</translation>
    </message>
    <message>
        <source>The download stopped at %1. %2</source>
        <translation>Le téléchargement s&apos;est arrêté à %1. %2</translation>
    </message>
    <message>
        <source>No new draws: the database is up to date.</source>
        <translation>Aucun nouveau tirage&#xa0;: la base de données est à jour.</translation>
    </message>
    <message>
        <source>Added 1 draw: the database is up to date.</source>
        <translation>1 tirage ajouté&#xa0;: la base de données est à jour.</translation>
    </message>
    <message>
        <source>Added %L1 draws: the database is up to date.</source>
        <translation>%L1 tirages ajoutés&#xa0;: la base de données est à jour.</translation>
    </message>
</context>
<context>
    <name>kw::app::DrawMaintenance</name>
    <message>
        <source>Imported %1</source>
        <translation>Tirages importés&#xa0;: %1</translation>
    </message>
    <message>
        <source>No new draws</source>
        <translation>Aucun nouveau tirage</translation>
    </message>
    <message>
        <source>Added %1</source>
        <translation>Tirages ajoutés&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>kw::app::DrawsToPlayFields</name>
    <message>
        <source>The tickets play the first draw dated on or after this date</source>
        <translation>Les grilles jouent le premier tirage à cette date ou après</translation>
    </message>
    <message>
        <source>How many draws in a row the tickets are played for</source>
        <translation>Pour combien de tirages de suite les grilles sont jouées</translation>
    </message>
    <message>
        <source>First draw on or after:</source>
        <translation>Premier tirage à partir du&#xa0;:</translation>
    </message>
    <message>
        <source>Number of draws:</source>
        <translation>Nombre de tirages&#xa0;:</translation>
    </message>
    <message>
        <source>Please enter the date of the first draw as yyyy-mm-dd.</source>
        <translation>Veuillez saisir la date du premier tirage sous la forme aaaa-mm-jj.</translation>
    </message>
</context>
<context>
    <name>kw::app::FilterColumn</name>
    <message>
        <source>Wrong: a combination that fails this option stays, counted one wrong; with Wrongs allowed &lt;= ticked, a combination with more wrongs than it allows goes.</source>
        <translation>Faute&#xa0;: une combinaison qui échoue à cette option reste, comptée une faute&#xa0;; avec Fautes permises &lt;= coché, une combinaison qui a plus de fautes que permis est retirée.</translation>
    </message>
    <message>
        <source>Filter%1</source>
        <translation>Filtre%1</translation>
    </message>
    <message>
        <source>Wrongs allowed &lt;=</source>
        <translation>Fautes permises &lt;=</translation>
    </message>
    <message>
        <source>Removes the combinations that fail more of the options with Wrong ticked than this many.</source>
        <translation>Retire les combinaisons qui échouent à plus d&apos;options cochées Faute que ce nombre.</translation>
    </message>
    <message>
        <source>Filter &gt;&gt;</source>
        <translation>Filtrer &gt;&gt;</translation>
    </message>
    <message>
        <source>2) Filter</source>
        <translation>2) Filtrage</translation>
    </message>
    <message>
        <source>Filter Option</source>
        <translation>Option de filtre</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Faute</translation>
    </message>
    <message>
        <source>Latest:</source>
        <translation>Derniers&#xa0;:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Régler</translation>
    </message>
    <message>
        <source>Operation List</source>
        <translation>Opérations</translation>
    </message>
    <message>
        <source>Reset Filter Option (&amp;R)</source>
        <translation>Réinitialiser les options de filtre (&amp;R)</translation>
    </message>
    <message>
        <source>Save Filter Option (&amp;S)</source>
        <translation>Enregistrer les options de filtre (&amp;E)</translation>
    </message>
    <message>
        <source>Open Filter Option (&amp;O)</source>
        <translation>Ouvrir des options de filtre (&amp;O)</translation>
    </message>
    <message>
        <source>Backtest Filter Option (&amp;B)</source>
        <translation>Test rétrospectif des options (&amp;T)</translation>
    </message>
    <message>
        <source>Save Filter</source>
        <translation>Enregistrer le filtre</translation>
    </message>
    <message>
        <source>*.sfl</source>
        <translation>*.sfl</translation>
    </message>
    <message>
        <source>Open Filter</source>
        <translation>Ouvrir un filtre</translation>
    </message>
</context>
<context>
    <name>kw::app::FiltrationPanel</name>
    <message>
        <source>%L1 ticket</source>
        <translation>%L1 grille</translation>
    </message>
    <message>
        <source>%L1 tickets</source>
        <translation>%L1 grilles</translation>
    </message>
    <message>
        <source>%L1 combination</source>
        <translation>%L1 combinaison</translation>
    </message>
    <message>
        <source>%L1 combinations</source>
        <translation>%L1 combinaisons</translation>
    </message>
    <message>
        <source>%L1 draw</source>
        <translation>%L1 tirage</translation>
    </message>
    <message>
        <source>%L1 draws</source>
        <translation>%L1 tirages</translation>
    </message>
    <message>
        <source>Selecting numbers...</source>
        <translation>Sélection des numéros...</translation>
    </message>
    <message>
        <source>Filtering...</source>
        <translation>Filtrage...</translation>
    </message>
    <message>
        <source>The filters keep none of the %1.
Empty the result?</source>
        <translation>Les filtres ne gardent aucune des %1.
Vider le résultat&#xa0;?</translation>
    </message>
    <message>
        <source>The result stays: the filters keep none of its combinations</source>
        <translation>Le résultat reste&#xa0;: les filtres n&apos;en gardent aucune combinaison</translation>
    </message>
    <message>
        <source>Kept %L1 of %2</source>
        <translation>%L1 gardées sur %2</translation>
    </message>
    <message>
        <source>Save Filter Result</source>
        <translation>Enregistrer le résultat du filtrage</translation>
    </message>
    <message>
        <source>*.txt</source>
        <translation>*.txt</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Enregistrement...</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>This operation will replace the result in the grid.
Do you really want to continue?</source>
        <translation>Cette opération va remplacer le résultat de la grille.
Voulez-vous vraiment continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Open Results</source>
        <translation>Ouvrir des résultats</translation>
    </message>
    <message>
        <source>Result files (*.txt);;Combination files (*)</source>
        <translation>Fichiers de résultat (*.txt);;Fichiers de combinaisons (*)</translation>
    </message>
    <message>
        <source>Opening...</source>
        <translation>Ouverture...</translation>
    </message>
    <message>
        <source>The game has no draws to check the tickets against.</source>
        <translation>Le jeu n&apos;a aucun tirage sur lequel vérifier les grilles.</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Vérification...</translation>
    </message>
    <message>
        <source>Check of %1</source>
        <translation>Vérification de %1</translation>
    </message>
    <message>
        <source>Measuring...</source>
        <translation>Mesure...</translation>
    </message>
    <message>
        <source>Coverage of a pool of %1 numbers by %2</source>
        <translation>Couverture d&apos;une sélection de %1 numéros par %2</translation>
    </message>
    <message>
        <source>Save Uncovered Draws</source>
        <translation>Enregistrer les tirages non couverts</translation>
    </message>
    <message>
        <source>Coverage of %1 by %2</source>
        <translation>Couverture de %1 par %2</translation>
    </message>
    <message>
        <source>Wrote %1 that no ticket matches in %2 numbers to %3</source>
        <translation>%1 qu&apos;aucune grille ne touche en %2 numéros écrits dans %3</translation>
    </message>
    <message>
        <source>Reading the tickets...</source>
        <translation>Lecture des grilles...</translation>
    </message>
    <message>
        <source>the Filtration result</source>
        <translation>le résultat du filtrage</translation>
    </message>
    <message>
        <source>The game has no draws to test the filter options on.</source>
        <translation>Le jeu n&apos;a aucun tirage sur lequel tester les options de filtre.</translation>
    </message>
    <message>
        <source>Backtesting...</source>
        <translation>Test rétrospectif...</translation>
    </message>
    <message>
        <source>Backtest of the filter options on the last draw</source>
        <translation>Test rétrospectif des options de filtre sur le dernier tirage</translation>
    </message>
    <message>
        <source>Backtest of the filter options on the last %1 draws</source>
        <translation>Test rétrospectif des options de filtre sur les %1 derniers tirages</translation>
    </message>
</context>
<context>
    <name>kw::app::FrequencyPanel</name>
    <message>
        <source>Order Default(&amp;D)</source>
        <translation>Ordre par défaut(&amp;D)</translation>
    </message>
    <message>
        <source>Order by Amount(&amp;A)</source>
        <translation>Trier par sorties(&amp;S)</translation>
    </message>
    <message>
        <source>Order by Probability(&amp;P)</source>
        <translation>Trier par probabilité(&amp;P)</translation>
    </message>
    <message>
        <source>Order by Difference(&amp;O)</source>
        <translation>Trier par différence(&amp;F)</translation>
    </message>
    <message>
        <source>Order by Now Miss(&amp;N)</source>
        <translation>Trier par retard actuel(&amp;R)</translation>
    </message>
    <message>
        <source>Only the numbers whose adjusted p is below %1</source>
        <translation>Seuls les numéros à p ajusté sous %1</translation>
    </message>
    <message>
        <source>Shade by p</source>
        <translation>Teinter selon p</translation>
    </message>
    <message>
        <source>Note: Order by right button</source>
        <translation>Note&#xa0;: tri par clic droit</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Paires</translation>
    </message>
    <message>
        <source>Lists only the numbers drawn more or less often than chance alone explains</source>
        <translation>N&apos;affiche que les numéros sortis plus ou moins souvent que le seul hasard ne l&apos;explique</translation>
    </message>
    <message>
        <source>The number whose companions are listed</source>
        <translation>Le numéro dont les compagnons sont affichés</translation>
    </message>
    <message>
        <source>of</source>
        <translation>de</translation>
    </message>
    <message>
        <source>Deeper colours for pairs further from chance (by their p) rather than for larger differences</source>
        <translation>Couleurs plus foncées pour les paires plus éloignées du hasard (selon leur p) plutôt que pour les plus grandes différences</translation>
    </message>
</context>
<context>
    <name>kw::app::GameDialog</name>
    <message>
        <source>of 1 to</source>
        <translation>de 1 à</translation>
    </message>
    <message>
        <source>Short name:</source>
        <translation>Nom court&#xa0;:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Pays&#xa0;:</translation>
    </message>
    <message>
        <source>Main numbers:</source>
        <translation>Numéros principaux&#xa0;:</translation>
    </message>
    <message>
        <source>Bonus numbers:</source>
        <translation>Numéros complémentaires&#xa0;:</translation>
    </message>
    <message>
        <source>Second drum:</source>
        <translation>Deuxième urne&#xa0;:</translation>
    </message>
    <message>
        <source>Bonus numbers come from the drum of the main numbers; a second drum has numbers of its own (Powerball: 5 of 1 to 69, a second drum of 1 of 1 to 26).</source>
        <translation>Les numéros complémentaires sont tirés dans l&apos;urne des numéros principaux&#xa0;; une deuxième urne a ses propres numéros (Powerball&#xa0;: 5 de 1 à 69, une deuxième urne de 1 de 1 à 26).</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Add Game</source>
        <translation>Ajouter un jeu</translation>
    </message>
    <message>
        <source>Edit Game</source>
        <translation>Modifier le jeu</translation>
    </message>
</context>
<context>
    <name>kw::app::GoldenNumberDialog</name>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Golden Number Option</source>
        <translation>Option Numéros d&apos;or</translation>
    </message>
    <message>
        <source>[Number Select]</source>
        <translation>[Choix des numéros]</translation>
    </message>
    <message>
        <source>[Condition]</source>
        <translation>[Condition]</translation>
    </message>
    <message>
        <source>&lt;= Correct Count &lt;=</source>
        <translation>&lt;= Nb justes &lt;=</translation>
    </message>
    <message>
        <source>Please select at least one number.</source>
        <translation>Veuillez choisir au moins un numéro.</translation>
    </message>
</context>
<context>
    <name>kw::app::HelpWindow</name>
    <message>
        <source>Kestrelwing Help</source>
        <translation>Aide de Kestrelwing</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The manual is missing&lt;/h2&gt;&lt;p&gt;Its pages belong in the folder &lt;b&gt;%1&lt;/b&gt;, which has no &lt;b&gt;%2&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;%3&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Le manuel est introuvable&lt;/h2&gt;&lt;p&gt;Ses pages doivent se trouver dans le dossier &lt;b&gt;%1&lt;/b&gt;, qui ne contient pas &lt;b&gt;%2&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;%3&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
</context>
<context>
    <name>kw::app::JobRunner</name>
    <message>
        <source>The operation was cancelled.</source>
        <translation>L&apos;opération a été annulée.</translation>
    </message>
</context>
<context>
    <name>kw::app::LotterySetDialog</name>
    <message>
        <source>%1 numbers of 1 to %2</source>
        <translation>%1 numéros de 1 à %2</translation>
    </message>
    <message>
        <source>, 1 bonus number from the same drum</source>
        <translation>, 1 numéro complémentaire de la même urne</translation>
    </message>
    <message>
        <source>, %1 bonus numbers from the same drum</source>
        <translation>, %1 numéros complémentaires de la même urne</translation>
    </message>
    <message>
        <source>, %1 of a second drum of 1 to %2</source>
        <translation>, %1 d&apos;une deuxième urne de 1 à %2</translation>
    </message>
    <message>
        <source>Lottery Set</source>
        <translation>Choix de la loterie</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Lottery Name</source>
        <translation>Nom de la loterie</translation>
    </message>
    <message>
        <source>Balls</source>
        <translation>Boules</translation>
    </message>
    <message>
        <source>Draws</source>
        <translation>Tirages</translation>
    </message>
    <message>
        <source>Newest Draw</source>
        <translation>Dernier tirage</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Add Game...</source>
        <translation>Ajouter un jeu...</translation>
    </message>
    <message>
        <source>Edit Game...</source>
        <translation>Modifier le jeu...</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Pays&#xa0;:</translation>
    </message>
    <message>
        <source>Lottery:</source>
        <translation>Loterie&#xa0;:</translation>
    </message>
    <message>
        <source>no draws yet: import or update</source>
        <translation>aucun tirage pour l&apos;instant&#xa0;: importez ou mettez à jour</translation>
    </message>
</context>
<context>
    <name>kw::app::MainWindow</name>
    <message>
        <source>1 damaged draw left out</source>
        <translation>1 tirage endommagé écarté</translation>
    </message>
    <message>
        <source>%L1 damaged draws left out</source>
        <translation>%L1 tirages endommagés écartés</translation>
    </message>
    <message>
        <source>My Lottery &gt; Import Draws or Tools &gt; Update from Official Results</source>
        <translation>Ma loterie &gt; Importer des tirages ou Outils &gt; Mise à jour des résultats officiels</translation>
    </message>
    <message>
        <source>Newest draw %1, %L2 days ago - Tools &gt; Update from Official Results</source>
        <translation>Dernier tirage %1, il y a %L2 jours - Outils &gt; Mise à jour des résultats officiels</translation>
    </message>
</context>
<context>
    <name>kw::app::NumberBoxes</name>
    <message>
        <source>Numbers:</source>
        <translation>Numéros&#xa0;:</translation>
    </message>
    <message>
        <source>Bonus:</source>
        <translation>Complémentaire&#xa0;:</translation>
    </message>
    <message>
        <source>Second drum:</source>
        <translation>Deuxième urne&#xa0;:</translation>
    </message>
    <message>
        <source>Bonus number %1 of the draw, 01 to %2</source>
        <translation>Numéro complémentaire %1 du tirage, de 01 à %2</translation>
    </message>
</context>
<context>
    <name>kw::app::NumberEntryDialog</name>
    <message>
        <source>Please input the drawings in the format as follows: 01,06,12,20,31,46</source>
        <translation>Saisissez les numéros sous la forme 01,06,12,20,31,46</translation>
    </message>
    <message>
        <source>Please input the drawings in the format as follows: 01,06,12,20,31,46, and the bonus number as 07</source>
        <translation>Saisissez les numéros sous la forme 01,06,12,20,31,46, et le numéro complémentaire sous la forme 07</translation>
    </message>
    <message>
        <source>Please input the drawings in the format as follows: 01,06,12,20,31,46, and the bonus numbers as 07 and 12</source>
        <translation>Saisissez les numéros sous la forme 01,06,12,20,31,46, et les numéros complémentaires sous la forme 07 et 12</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date&#xa0;:</translation>
    </message>
    <message>
        <source>Drawings:</source>
        <translation>Numéros&#xa0;:</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit Number</source>
        <translation>Modifier le tirage</translation>
    </message>
</context>
<context>
    <name>kw::app::NumberUnitsDialog</name>
    <message>
        <source>Wrong</source>
        <translation>Faute</translation>
    </message>
    <message>
        <source>Number Units Option</source>
        <translation>Option Finales</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Count of Number Units Option:</source>
        <translation>Nombre d&apos;options Finales&#xa0;:</translation>
    </message>
    <message>
        <source>Digits [select from 0 to 9]:</source>
        <translation>Chiffres [choisir de 0 à 9]&#xa0;:</translation>
    </message>
    <message>
        <source>Count of different digits:</source>
        <translation>Nombre de chiffres différents&#xa0;:</translation>
    </message>
    <message>
        <source>Please enter the digits.</source>
        <translation>Veuillez saisir les chiffres.</translation>
    </message>
    <message>
        <source>There can be at most 10 options.</source>
        <translation>Il peut y avoir au plus 10 options.</translation>
    </message>
    <message>
        <source>Please tick how many of the digits may appear in the draw.</source>
        <translation>Veuillez cocher combien de ces chiffres peuvent apparaître dans le tirage.</translation>
    </message>
</context>
<context>
    <name>kw::app::OddsDialog</name>
    <message>
        <source>Odds: %1</source>
        <translation>Chances de gain&#xa0;: %1</translation>
    </message>
    <message>
        <source>Tickets from a File...</source>
        <translation>Grilles d&apos;un fichier...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>The odds of the tickets of a result file played together on one draw</source>
        <translation>Les chances de gain des grilles d&apos;un fichier de résultat jouées ensemble sur un tirage</translation>
    </message>
    <message>
        <source>Open Tickets</source>
        <translation>Ouvrir des grilles</translation>
    </message>
    <message>
        <source>Result files (*.txt);;Combination files (*)</source>
        <translation>Fichiers de résultat (*.txt);;Fichiers de combinaisons (*)</translation>
    </message>
</context>
<context>
    <name>kw::app::OfficialUpdateDialog</name>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>All games with a source</source>
        <translation>Tous les jeux ayant une source</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>From a file...</source>
        <translation>Depuis un fichier...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Update from Official Results</source>
        <translation>Mise à jour des résultats officiels</translation>
    </message>
    <message>
        <source>Import a results file saved from the operator&apos;s site into %1</source>
        <translation>Importer dans %1 un fichier de résultats enregistré depuis le site de l&apos;opérateur</translation>
    </message>
    <message>
        <source>Ends the update, storing the draws read so far</source>
        <translation>Termine la mise à jour en enregistrant les tirages déjà lus</translation>
    </message>
    <message>
        <source>The draws the lottery operators have published and the database lacks are added.</source>
        <translation>Les tirages publiés par les opérateurs de loterie et absents de la base de données sont ajoutés.</translation>
    </message>
    <message>
        <source>The current game: %1</source>
        <translation>Le jeu actuel&#xa0;: %1</translation>
    </message>
    <message>
        <source>The current game: %1 (no source)</source>
        <translation>Le jeu actuel&#xa0;: %1 (sans source)</translation>
    </message>
    <message>
        <source>Fetch the results of:</source>
        <translation>Récupérer les résultats de&#xa0;:</translation>
    </message>
    <message>
        <source>No game has a source of official results.</source>
        <translation>Aucun jeu n&apos;a de source de résultats officiels.</translation>
    </message>
    <message>
        <source>Save the results file from the operator&apos;s site with a browser</source>
        <translation>Enregistrez le fichier de résultats depuis le site de l&apos;opérateur avec un navigateur</translation>
    </message>
    <message>
        <source>Open %1 in a browser and save the file</source>
        <translation>Ouvrez %1 dans un navigateur et enregistrez le fichier</translation>
    </message>
    <message>
        <source>%1, then choose From a file... to import it into %2.</source>
        <translation>%1, puis choisissez Depuis un fichier... pour l&apos;importer dans %2.</translation>
    </message>
    <message>
        <source>%1, switch to %2 and choose From a file... to import it.</source>
        <translation>%1, passez à %2 et choisissez Depuis un fichier... pour l&apos;importer.</translation>
    </message>
    <message>
        <source>%1: added %2 from a file</source>
        <translation>%1&#xa0;: %2 ajouté(s) depuis un fichier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>kw::app::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>La langue du système</translation>
    </message>
    <message>
        <source>A new language shows from the next start of the program.</source>
        <translation>Une nouvelle langue s&apos;affiche au prochain démarrage du programme.</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue&#xa0;:</translation>
    </message>
</context>
<context>
    <name>kw::app::PairHeatMap</name>
    <message>
        <source>%1: drawn %2 times, %3 expected, difference %4, p = %5</source>
        <translation>%1&#xa0;: %2 sorties, %3 attendues, différence %4, p = %5</translation>
    </message>
    <message>
        <source>%1: drawn %2 times, %3 expected, difference %4</source>
        <translation>%1&#xa0;: %2 sorties, %3 attendues, différence %4</translation>
    </message>
</context>
<context>
    <name>kw::app::PlayTicketsDialog</name>
    <message>
        <source>Play These Tickets</source>
        <translation>Jouer ces grilles</translation>
    </message>
    <message>
        <source>The %L1 tickets of the result go into My Tickets, played for:</source>
        <translation>Les %L1 grilles du résultat vont dans Mes grilles, jouées pour&#xa0;:</translation>
    </message>
</context>
<context>
    <name>kw::app::PrizesEditor</name>
    <message>
        <source>not set</source>
        <translation>non fixé</translation>
    </message>
    <message>
        <source>Save Prizes</source>
        <translation>Enregistrer les gains</translation>
    </message>
    <message>
        <source>The prize tiers the tickets are scored at, as the operator of the game named pays them</source>
        <translation>Les rangs de gains sur lesquels les grilles sont comptées, tels que l&apos;opérateur du jeu nommé les paie</translation>
    </message>
    <message>
        <source>Prize tiers:</source>
        <translation>Rangs de gains&#xa0;:</translation>
    </message>
    <message>
        <source>Ticket price:</source>
        <translation>Prix de la grille&#xa0;:</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1&#xa0;:</translation>
    </message>
    <message>
        <source>%1 %2 is not an amount with at most two decimals.</source>
        <translation>%1 %2 n&apos;est pas un montant d&apos;au plus deux décimales.</translation>
    </message>
    <message>
        <source>The ticket price</source>
        <translation>Le prix de la grille</translation>
    </message>
    <message>
        <source>The prize of %1</source>
        <translation>Le gain de %1</translation>
    </message>
</context>
<context>
    <name>kw::app::ProgressWindow</name>
    <message>
        <source>Selecting...</source>
        <translation>Sélection...</translation>
    </message>
</context>
<context>
    <name>kw::app::RangeSelector</name>
    <message>
        <source> Range Option </source>
        <translation> Période </translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Du&#xa0;:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Au&#xa0;:</translation>
    </message>
</context>
<context>
    <name>kw::app::ResultColumn</name>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>Aller</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>How many numbers the tickets share with the draws</source>
        <translation>Combien de numéros les grilles ont en commun avec les tirages</translation>
    </message>
    <message>
        <source>Operation List</source>
        <translation>Opérations</translation>
    </message>
    <message>
        <source>Open Filter Result (&amp;O)</source>
        <translation>Ouvrir un résultat (&amp;O)</translation>
    </message>
    <message>
        <source>Wheel Coverage (&amp;W)</source>
        <translation>Couverture du réducteur (&amp;C)</translation>
    </message>
    <message>
        <source>Wheel Coverage of Chosen Draws (&amp;D)...</source>
        <translation>Couverture sur des tirages choisis (&amp;T)...</translation>
    </message>
    <message>
        <source>Play These Tickets...</source>
        <translation>Jouer ces grilles...</translation>
    </message>
    <message>
        <source>Odds of These Tickets...</source>
        <translation>Chances de gain de ces grilles...</translation>
    </message>
    <message>
        <source>What the tickets of the result can win together on one draw</source>
        <translation>Ce que les grilles du résultat peuvent gagner ensemble sur un tirage</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total&#xa0;:</translation>
    </message>
    <message>
        <source>3) Result</source>
        <translation>3) Résultat</translation>
    </message>
</context>
<context>
    <name>kw::app::SelectColumn</name>
    <message>
        <source>Select Mode:</source>
        <translation>Mode&#xa0;:</translation>
    </message>
    <message>
        <source>Select &gt;&gt;</source>
        <translation>Sélectionner &gt;&gt;</translation>
    </message>
    <message>
        <source>1) Select</source>
        <translation>1) Sélection</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Rien</translation>
    </message>
    <message>
        <source>[ Number Select ]</source>
        <translation>[ Choix des numéros ]</translation>
    </message>
    <message>
        <source>Selected Count: %1</source>
        <translation>Numéros choisis&#xa0;: %1</translation>
    </message>
    <message>
        <source>Main Numbers</source>
        <translation>Numéros principaux</translation>
    </message>
    <message>
        <source>Second Drum</source>
        <translation>Deuxième urne</translation>
    </message>
    <message>
        <source>Every pick</source>
        <translation>Tous les choix</translation>
    </message>
    <message>
        <source>Picks in turn</source>
        <translation>À tour de rôle</translation>
    </message>
    <message>
        <source>A random pick</source>
        <translation>Un choix au hasard</translation>
    </message>
    <message>
        <source>How the second drum&apos;s numbers go onto the tickets: every pick of the second pool with each combination, the picks in turn, or a random pick for each combination</source>
        <translation>Comment les numéros de la deuxième urne vont sur les grilles&#xa0;: chaque choix de la deuxième sélection avec chaque combinaison, les choix à tour de rôle, ou un choix au hasard pour chaque combinaison</translation>
    </message>
    <message>
        <source>Operation List</source>
        <translation>Opérations</translation>
    </message>
    <message>
        <source>Reset Select Option (&amp;R)</source>
        <translation>Réinitialiser la sélection (&amp;R)</translation>
    </message>
    <message>
        <source>Save Select Option (&amp;S)</source>
        <translation>Enregistrer la sélection (&amp;E)</translation>
    </message>
    <message>
        <source>Open Select Option (&amp;O)</source>
        <translation>Ouvrir une sélection (&amp;O)</translation>
    </message>
    <message>
        <source>Golden Num</source>
        <translation>Num. d&apos;or</translation>
    </message>
    <message>
        <source>No group yet</source>
        <translation>Aucun groupe</translation>
    </message>
    <message>
        <source>The groups of golden numbers that Select &gt;&gt; keeps combinations of; Set, or a click here, chooses them</source>
        <translation>Les groupes de numéros d&apos;or dont Sélectionner &gt;&gt; garde les combinaisons&#xa0;; Régler, ou un clic ici, les choisit</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Régler</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Hasard</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>Num Count:</source>
        <translation>Nb numéros&#xa0;:</translation>
    </message>
    <message>
        <source>Random Draws</source>
        <translation>Tirages au hasard</translation>
    </message>
    <message>
        <source>In Results</source>
        <translation>Dans le résultat</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Réducteur</translation>
    </message>
    <message>
        <source>Design Wheel...</source>
        <translation>Concevoir un réducteur...</translation>
    </message>
    <message>
        <source>A wheel of its own for the pool: with key numbers, only for the draws the filters keep, or repairing the tickets on show</source>
        <translation>Un réducteur propre à la sélection&#xa0;: avec des numéros clés, seulement pour les tirages que gardent les filtres, ou en réparant les grilles affichées</translation>
    </message>
    <message>
        <source>With a wheel, we suggest</source>
        <translation>Avec un réducteur, nous conseillons</translation>
    </message>
    <message>
        <source>using no other filters.</source>
        <translation>de n&apos;utiliser aucun autre filtre.</translation>
    </message>
    <message>
        <source>Select1</source>
        <translation>Sélection1</translation>
    </message>
    <message>
        <source>Select2</source>
        <translation>Sélection2</translation>
    </message>
    <message>
        <source>Golden Num Option</source>
        <translation>Option Num. d&apos;or</translation>
    </message>
    <message>
        <source>Save Selection</source>
        <translation>Enregistrer la sélection</translation>
    </message>
    <message>
        <source>*.sfs</source>
        <translation>*.sfs</translation>
    </message>
    <message>
        <source>Open Selection</source>
        <translation>Ouvrir une sélection</translation>
    </message>
</context>
<context>
    <name>kw::app::SplashWindow</name>
    <message>
        <source>Version: %1</source>
        <translation>Version&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>kw::app::StatisticsPanel</name>
    <message>
        <source> Legend </source>
        <translation> Légende </translation>
    </message>
    <message>
        <source>Real Count</source>
        <translation>Nombre réel</translation>
    </message>
    <message>
        <source>Expected Count</source>
        <translation>Nombre attendu</translation>
    </message>
</context>
<context>
    <name>kw::app::TicketsWindow</name>
    <message>
        <source>Add Tickets...</source>
        <translation>Ajouter des grilles...</translation>
    </message>
    <message>
        <source>Delete Tickets...</source>
        <translation>Supprimer des grilles...</translation>
    </message>
    <message>
        <source>Save Report...</source>
        <translation>Enregistrer le rapport...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>My Tickets: %1</source>
        <translation>Mes grilles&#xa0;: %1</translation>
    </message>
    <message>
        <source>Tickets Played</source>
        <translation>Grilles jouées</translation>
    </message>
    <message>
        <source>Price and Prizes</source>
        <translation>Prix et gains</translation>
    </message>
    <message>
        <source>Writes the book as CSV, a row per draw played, then the totals</source>
        <translation>Écrit le carnet en CSV, une ligne par tirage joué, puis les totaux</translation>
    </message>
    <message>
        <source>Deletes the tickets chosen under Tickets Played</source>
        <translation>Supprime les grilles choisies sous Grilles jouées</translation>
    </message>
    <message>
        <source>Spent %1, won %2, balance %3.</source>
        <translation>Dépensé %1, gagné %2, solde %3.</translation>
    </message>
    <message>
        <source> The same tickets were expected to win %1 in all (%2 a draw): the %3 more that they won was luck.</source>
        <translation> Ces mêmes grilles devaient gagner %1 en tout (%2 par tirage)&#xa0;: les %3 gagnés en plus sont dus à la chance.</translation>
    </message>
    <message>
        <source> The same tickets were expected to win %1 in all (%2 a draw): the %3 less that they won was luck.</source>
        <translation> Ces mêmes grilles devaient gagner %1 en tout (%2 par tirage)&#xa0;: les %3 gagnés en moins sont dus à la malchance.</translation>
    </message>
    <message>
        <source> No prize is set for matching %1, so the tickets won at least that much.</source>
        <translation> Aucun gain n&apos;est fixé pour %1, les grilles ont donc gagné au moins ce montant.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source> %L1 plays wait for draws not stored yet.</source>
        <translation> %L1 participations attendent des tirages pas encore enregistrés.</translation>
    </message>
    <message>
        <source>Choose the tickets to delete under Tickets Played.</source>
        <translation>Choisissez les grilles à supprimer sous Grilles jouées.</translation>
    </message>
    <message>
        <source>Delete the %L1 tickets played from %2 for %3 draws?</source>
        <translation>Supprimer les %L1 grilles jouées à partir du %2 pour %3 tirages&#xa0;?</translation>
    </message>
    <message>
        <source>Save Ticket Report</source>
        <translation>Enregistrer le rapport des grilles</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source> Saved %1.</source>
        <translation> %1 enregistré.</translation>
    </message>
</context>
<context>
    <name>kw::app::TrendlinePanel</name>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source> Legend </source>
        <translation> Légende </translation>
    </message>
</context>
<context>
    <name>kw::app::UniverseChoice</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Only draws my filters keep</source>
        <translation>Seulement les tirages que gardent mes filtres</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Up to three numbers of the pool that every draw, and every ticket, holds</source>
        <translation>Jusqu&apos;à trois numéros de la sélection que chaque tirage, et chaque grille, contient</translation>
    </message>
    <message>
        <source>Only the draws inside the pool that Filter &gt;&gt; with the settings of the filter column keeps</source>
        <translation>Seulement les tirages dans la sélection que garde Filtrer &gt;&gt; avec les réglages de la colonne des filtres</translation>
    </message>
    <message>
        <source>Key numbers:</source>
        <translation>Numéros clés&#xa0;:</translation>
    </message>
    <message>
        <source>Please enter up to three different key numbers of the pool, separated by commas.</source>
        <translation>Veuillez saisir jusqu&apos;à trois numéros clés différents de la sélection, séparés par des virgules.</translation>
    </message>
    <message>
        <source>the draws inside the pool that the filters keep</source>
        <translation>les tirages dans la sélection que gardent les filtres</translation>
    </message>
    <message>
        <source>every draw inside the pool</source>
        <translation>chaque tirage dans la sélection</translation>
    </message>
    <message>
        <source>the draws inside the pool holding %1 that the filters keep</source>
        <translation>les tirages dans la sélection contenant %1 que gardent les filtres</translation>
    </message>
    <message>
        <source>the draws inside the pool holding %1</source>
        <translation>les tirages dans la sélection contenant %1</translation>
    </message>
</context>
<context>
    <name>kw::app::ValueListDialog</name>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
</context>
<context>
    <name>kw::app::ViewTableDialog</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
</context>
<context>
    <name>kw::app::WheelDesignDialog</name>
    <message>
        <source>Finding the draws to cover ...</source>
        <translation>Recherche des tirages à couvrir ...</translation>
    </message>
    <message>
        <source>Making a first wheel ...</source>
        <translation>Construction d&apos;un premier réducteur ...</translation>
    </message>
    <message>
        <source>Searching for a smaller wheel ...</source>
        <translation>Recherche d&apos;un réducteur plus petit ...</translation>
    </message>
    <message>
        <source>Checking the wheel ...</source>
        <translation>Vérification du réducteur ...</translation>
    </message>
    <message>
        <source>%L1 draw</source>
        <translation>%L1 tirage</translation>
    </message>
    <message>
        <source>%L1 draws</source>
        <translation>%L1 tirages</translation>
    </message>
    <message>
        <source>%L1 ticket</source>
        <translation>%L1 grille</translation>
    </message>
    <message>
        <source>%L1 tickets</source>
        <translation>%L1 grilles</translation>
    </message>
    <message>
        <source>Keep the tickets on show and repair</source>
        <translation>Garder les grilles affichées et réparer</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Concevoir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Design Wheel</source>
        <translation>Concevoir un réducteur</translation>
    </message>
    <message>
        <source>The wheel keeps every ticket of the result on show and adds the fewest tickets it can find until the guarantee holds again</source>
        <translation>Le réducteur garde chaque grille du résultat affiché et ajoute le moins de grilles possible jusqu&apos;à ce que la garantie tienne de nouveau</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>A pool of %1 numbers.</source>
        <translation>Une sélection de %1 numéros.</translation>
    </message>
    <message>
        <source>Guarantee:</source>
        <translation>Garantie&#xa0;:</translation>
    </message>
    <message>
        <source>Time budget:</source>
        <translation>Temps alloué&#xa0;:</translation>
    </message>
    <message>
        <source>The guarantee counts the main numbers. The second drum&apos;s numbers join the tickets in turn, as Picks in turn joins them in Select: the first ticket takes the first pick of the second drum, the next ticket the next pick, and after the last pick the first comes again.</source>
        <translation>La garantie compte les numéros principaux. Les numéros de la deuxième urne rejoignent les grilles à tour de rôle, comme le fait À tour de rôle dans Sélection&#xa0;: la première grille prend le premier choix de la deuxième urne, la grille suivante le choix suivant, et après le dernier choix le premier revient.</translation>
    </message>
    <message>
        <source>%1 to cover; the best wheel so far has %2</source>
        <translation>%1 à couvrir&#xa0;; le meilleur réducteur trouvé a %2</translation>
    </message>
    <message>
        <source>%1 to cover</source>
        <translation>%1 à couvrir</translation>
    </message>
    <message>
        <source>Stopped before the first wheel was complete; the result on show stays.</source>
        <translation>Arrêté avant que le premier réducteur soit complet&#xa0;; le résultat affiché reste.</translation>
    </message>
    <message>
        <source>A wheel of %1 for %2</source>
        <translation>Un réducteur de %1 pour %2</translation>
    </message>
    <message>
        <source>A wheel of %1 for %2 (%L3 kept, %L4 added)</source>
        <translation>Un réducteur de %1 pour %2 (%L3 gardées, %L4 ajoutées)</translation>
    </message>
    <message>
        <source>%1, found in %2 s.</source>
        <translation>%1, trouvé en %2 s.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>kw::app::WinningNumberDialog</name>
    <message>
        <source>The draw of %1 was added.</source>
        <translation>Le tirage du %1 a été ajouté.</translation>
    </message>
    <message>
        <source>The draw of %1 was changed.</source>
        <translation>Le tirage du %1 a été modifié.</translation>
    </message>
    <message>
        <source>Please enter the number.</source>
        <translation>Veuillez saisir les numéros.</translation>
    </message>
    <message>
        <source>Please enter the draws.</source>
        <translation>Veuillez saisir les numéros du tirage.</translation>
    </message>
    <message>
        <source>Please enter the bonus number of the draw.</source>
        <translation>Veuillez saisir le numéro complémentaire du tirage.</translation>
    </message>
    <message>
        <source>Please enter both bonus numbers of the draw.</source>
        <translation>Veuillez saisir les deux numéros complémentaires du tirage.</translation>
    </message>
    <message>
        <source>Please enter every bonus number of the draw.</source>
        <translation>Veuillez saisir tous les numéros complémentaires du tirage.</translation>
    </message>
    <message>
        <source>A bonus number is one of 01 to %1 that is not among the %2 numbers, and the %3 differ.</source>
        <translation>Un numéro complémentaire est un numéro de 01 à %1 qui ne figure pas parmi les %2 numéros, et les %3 sont différents.</translation>
    </message>
    <message>
        <source>A bonus number is one of 01 to %1 that is not among the %2 numbers.</source>
        <translation>Un numéro complémentaire est un numéro de 01 à %1 qui ne figure pas parmi les %2 numéros.</translation>
    </message>
    <message>
        <source>The main numbers must be %1 different numbers of 1 to %2.</source>
        <translation>Les numéros principaux doivent être %1 numéros différents de 1 à %2.</translation>
    </message>
    <message>
        <source>The number of the second drum must be within 1 to %1.</source>
        <translation>Le numéro de la deuxième urne doit être compris entre 1 et %1.</translation>
    </message>
    <message>
        <source>The numbers of the second drum must be %1 different numbers of 1 to %2.</source>
        <translation>Les numéros de la deuxième urne doivent être %1 numéros différents de 1 à %2.</translation>
    </message>
    <message>
        <source>Please enter the draws correctly.</source>
        <translation>Veuillez saisir correctement les numéros du tirage.</translation>
    </message>
    <message>
        <source>The date that you want to add has existed.</source>
        <translation>La date que vous voulez ajouter existe déjà.</translation>
    </message>
    <message>
        <source>You entered an incorrect draw.</source>
        <translation>Vous avez saisi un tirage incorrect.</translation>
    </message>
    <message>
        <source>Please enter the date as yyyy-mm-dd.</source>
        <translation>Veuillez saisir la date sous la forme aaaa-mm-jj.</translation>
    </message>
    <message>
        <source>Edit Number</source>
        <translation>Modifier le tirage</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Total Record:</source>
        <translation>Total des tirages&#xa0;:</translation>
    </message>
    <message>
        <source>Do you really want to delete this number?</source>
        <translation>Voulez-vous vraiment supprimer ce tirage&#xa0;?</translation>
    </message>
</context>
</TS>
